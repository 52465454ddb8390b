#pragma once
/// The publisher's own native extensions as the host uses them: device identity, the system log, the installed
/// packages, store and view intents, the Nook shop. Each call answers a fixed default when its extension is
/// missing or the call fails, so no caller ever needs to guard it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

class HostPlatform;

namespace ExtensionIds {
inline constexpr std::string_view DEVICE_ID = "com.ombra.tovid";
inline constexpr std::string_view REFERRAL = "com.ombra.extensions.referral";
inline constexpr std::string_view WRAPPER_TOOLS = "com.talvik.wrappertools";
inline constexpr std::string_view OS_UTILITIES = "com.zelkora.android";
inline constexpr std::string_view NOTIFY = "com.zelkora.zknotifyservice";
inline constexpr std::string_view NOOK = "com.zelkora.nook";
inline constexpr std::string_view LOCAL_NOTIFICATIONS = "com.zelkora.localnotifications";
inline constexpr std::string_view RATE_PROMPT = "com.zelkora.rateprompt";
inline constexpr std::string_view AUDIO_ENHANCEMENT = "com.zelkora.audioenhance";
}  // namespace ExtensionIds

class DeviceExtensions {
public:
    static constexpr std::string_view MISSING = "unknown";
    static constexpr std::string_view REFERRAL_MISSING = "x0000000-00000000";
    static constexpr std::string_view REFERRAL_FAILED = "x100000-00000000";
    /// Rows of the installed-package list shorter than this are no package ids.
    static constexpr std::size_t SHORTEST_PACKAGE_ROW = 10;

    explicit DeviceExtensions(HostPlatform& platform) : platform_(platform) {}

    bool has(std::string_view id) const;
    /// The device identifier: "unknown" without the extension, empty when its call fails.
    std::string getTovid();
    std::string getPackageName();
    std::string referralDeviceId();
    void runReferral(std::string_view platformName);
    void logDebug(std::string_view tag, std::string_view message);
    void launchNabiStore(std::string_view appId);
    void launchViewIntent(std::string_view url);
    void showNookDetails(std::string_view itemId);
    /// The installed packages' ids, or nothing without the extension; an empty list when the call fails.
    std::optional<std::vector<std::string>> getInstalledPackageIDs();

private:
    std::optional<std::string> callText(std::string_view id, std::string_view function);
    void callQuietly(std::string_view id, std::string_view function, std::string_view argument);

    HostPlatform& platform_;
};

/// The package ids of the wrapper tools' package rows: one row a line, each a package id, a tab and the app's
/// label; rows shorter than `SHORTEST_PACKAGE_ROW` are none.
std::vector<std::string> packageIdsOf(std::string_view rows);

/// The device id as log lines show it: only its last four characters.
std::string maskedDeviceId(std::string_view deviceId);

}  // namespace host
