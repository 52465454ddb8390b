#pragma once
/// The app side of the publisher's general-purpose wrapper tools extension: the native log, short notices, the
/// installed apps, the Nabi store page, the locale's country, the pointer, a hashed device identity, and calls
/// passed through to three outside services it wraps (Amazon GameCircle, Chartboost, PocketChange).
///
/// Most calls never fail: without the extension they do nothing or answer a default, and a failing native call
/// is dropped. The locale and the installed-package calls let a failure reach their caller, and so does a
/// ".uniqid" that can be neither read nor written.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/DeviceExtensions.h"
#include "host/services/FallbackIdentity.h"
#include "host/services/PackageInfo.h"
#include "host/services/ServiceLog.h"
#include "runtime/extensions/ExtensionBridge.h"

namespace host {

class WrapperTools {
public:
    static constexpr std::string_view EXTENSION_ID = ExtensionIds::WRAPPER_TOOLS;
    static constexpr double NO_POINTER = -1;

    WrapperTools(runtime::ExtensionBridge& extensions, FallbackIdentity fallback, ServiceLog log);
    ~WrapperTools();
    WrapperTools(const WrapperTools&) = delete;
    WrapperTools& operator=(const WrapperTools&) = delete;

    void logDebug(std::string_view tag, std::string_view message) const;
    void logError(std::string_view tag, std::string_view message) const;
    void makeToast(std::string_view text) const;
    void launchNabiStore(std::string_view appId) const;
    /// The empty text without the extension; absent when the answer is no text; a failure reaches the caller.
    std::optional<std::string> getLocaleCountry() const;

    void initMouseEvents() const;
    double getMouseX() const;
    double getMouseY() const;

    /// The hash of the native device identifier, or of the fallback identity when there is none.
    std::string getDeviceID() const;
    /// The old name of `getDeviceID`.
    std::string getAndroidID() const;

    /// Each asks the native side again; absent without the extension; a failure reaches the caller.
    std::optional<std::vector<PackageInfo>> getInstalledPackages() const;
    std::optional<std::vector<std::string>> getInstalledPackageIDs() const;
    /// Labels that are the empty text are left out; absent labels stay, as absent entries.
    std::optional<std::vector<std::optional<std::string>>> getInstalledPackageLabels() const;

    void initGameCircle();
    void submitGameCircleScore(std::string_view scoreboardId, double score, std::string_view userData) const;
    void showGameCircleScoreboard(std::string_view scoreboardId) const;
    void setGameCircleAchievementProgress(std::string_view achievementId, double progress) const;
    void showGameCircleAchievements() const;

    void initPocketChange(std::string_view appId) const;
    void initPocketChangeInTestMode(std::string_view appId) const;
    void showPocketChangeRewards() const;
    void showPocketChangeShop() const;

    void initChartBoost(std::string_view appId, std::string_view appSignature);
    void chartBoostShowInterstitial(std::string_view name = {}) const;
    void chartBoostShowMoreApps() const;

private:
    /// A call whose failure is dropped.
    void quietly(std::string_view function, const runtime::ExtensionArgs& args = {}) const;
    /// As `quietly`, with the trace line that names the call first.
    void traced(std::string_view function, const runtime::ExtensionArgs& args = {}) const;
    double pointer(std::string_view function) const;
    std::optional<std::vector<PackageInfo>> packages() const;
    void statusArrived(const std::string& code, const std::string& level) const;
    /// The one status listener that both outside services' inits share.
    void hearStatus();

    runtime::ExtensionContext context_;
    FallbackIdentity fallback_;
    ServiceLog log_;
    bool gameCircleHeard_ = false;
    bool chartBoostHeard_ = false;
    std::optional<runtime::ListenerKey> statusKey_;
};

}  // namespace host
