#pragma once
/// What every ad network's adapter has in common: its network's extension, the host settings it reads its
/// identifiers from, the debug log (through the services' mask), tracking by prefix and network name, its
/// registration with the managers of its roles, and its reports to them: a backup when an interstitial cannot
/// be presented, and the outcome of a rewarded video, a failure at once when the video it is asked to start is
/// no longer ready.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "host/ads/AdParts.h"
#include "host/ads/adapters/NetworkKit.h"
#include "host/core/ALSettings.h"

namespace host {

class NetworkAdapter : public AdNetworkBase {
protected:
    /// `extensionId` names the network's extension; `name` is the network's name when it is set before the
    /// base's creation line, as most adapters do.
    NetworkAdapter(const AdParts& parts, std::string_view extensionId, std::optional<std::string> name);

    NetworkKit& kit() { return kit_; }
    const NetworkKit& kit() const { return kit_; }
    const ALSettings& settings() const { return setup_.settings; }
    std::string setting(std::string_view key) const;
    /// The sub-setting, or the empty text when it is absent.
    std::string subSetting(std::string_view key, std::string_view sub) const;
    /// Whether the vendor's kit may write its own debug output: only when setting `dbg` lets the host's log out.
    bool kitDebugLogging() const;
    std::string buildValue(std::string_view name) const;

    void debug(std::string_view line) const { display_.log.debug(line); }
    void trace(std::string_view line) const { display_.log.trace(line); }
    /// A key or secret as the log may show it (its last four characters), hidden in every later line too.
    std::string hideKey(std::string_view key) const;
    /// An id of the device or of its advertising account, from now on masked in every line.
    void hideDeviceId(std::string_view id) const { display_.log.hideDeviceId(id); }
    /// Tracks `prefix` followed by the network's name.
    void track(std::string_view prefix) const;
    void trackEvent(std::string_view name) const { tracking_.trackCustomEvent(name); }

    /// Registration; without the manager of that role the adapter cannot be set up, and throws.
    void joinInterstitials();
    void joinRewards();

    /// The interstitial manager is asked for another network.
    void backup() const;
    void videoSucceeded() const;
    void videoFailed() const;
    /// Presents with `present` when `ready`; otherwise writes `notReady` and asks for a backup at once.
    void presentOrBackup(bool ready, std::string_view notReady, const std::function<void()>& present) const;
    /// Starts the video with `start` when `ready`; otherwise writes `notReady` and reports a failure, so that
    /// the game hears an outcome for a video that went away between the offer and the claim.
    void startOrFail(bool ready, std::string_view notReady, const std::function<void()>& start) const;

    void notifyGame(std::string_view word) const;
    void checkOverlays(std::string_view location) const;
    runtime::Stage& stage() const { return display_.stage; }
    Delays& delays() const { return display_.delays; }
    runtime::ExtensionBridge& extensions() const { return extensions_; }
    std::string name() const { return networkName.value_or("null"); }
    /// Holds the adapter's subscriptions to the stage and to extensions, which end with it.
    const runtime::Object* owner() const { return life_.get(); }

private:
    ServiceSetup setup_;
    runtime::ExtensionBridge& extensions_;
    ITrackingManager& tracking_;
    ServiceParts display_;
    NetworkKit kit_;
    runtime::Ref<runtime::Object> life_ = runtime::make<runtime::Object>();
};

}  // namespace host
