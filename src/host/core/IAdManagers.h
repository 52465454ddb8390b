#pragma once
/// The contracts of ad mediation as the host calls it: the interstitial and rewarded-video managers, the base of
/// the ad-network adapters, and the "none configured" managers that run when no network is set up.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "bridge/BridgeWords.h"
#include "bridge/Value.h"
#include "host/core/IHostServices.h"

namespace host {

/// The base of every ad network's adapter. An adapter sets its network's name, starts its network's extension
/// and registers itself with the manager of its role, or both; what it does not override does nothing, answers
/// no, or only logs. Adapters live as long as the process and are never unregistered.
class AdNetworkBase {
public:
    /// Writes "Created Ad Provider:" and the name as it stands now ("null" while the adapter has set none).
    explicit AdNetworkBase(DebugLogFn log, std::optional<std::string> name = std::nullopt)
        : networkName(std::move(name)), log_(std::move(log))
    {
        log_("Created Ad Provider:" + this->networkName.value_or("null"));
    }
    AdNetworkBase(const AdNetworkBase&) = delete;
    AdNetworkBase& operator=(const AdNetworkBase&) = delete;
    virtual ~AdNetworkBase() = default;

    /// Presents one interstitial now; one that cannot calls the interstitial manager's `showBackupAd`.
    virtual void showAd(std::string_view location)
    {
        log_("Showing ad in location:" + std::string(location) + " using provider:" + networkName.value_or("null"));
    }
    /// Starts the video the last availability query answered for; the outcome comes as `videoSuccess` or
    /// `videoFail` on the rewarded manager.
    virtual void showRewardedVideo() {}
    virtual bool isRewardedVideoAvailable(std::string_view /*videoType*/, std::string_view /*videoTitle*/,
                                          std::string_view /*bonusOffer*/, std::string_view /*bonusConfirmation*/)
    {
        return false;
    }
    /// True when the network brings its own opt-in and result screens and tells the game the outcome itself.
    virtual bool includesRewardUI() { return false; }
    virtual bool isSupportsMoreGames() { return false; }
    virtual void showMoreGames() {}
    virtual void receiveGameState(std::string_view /*gameState*/) {}
    virtual void pause() {}
    virtual void resume() {}

    /// The network's key, compared with the server's weights, the rewarded order and the failed list. Two
    /// adapters may carry the same name.
    std::optional<std::string> networkName;
    bool supportsRewardedVideo = false;

    /// Expires when the adapter goes, so that a manager never calls one whose making failed after it had
    /// registered.
    std::weak_ptr<const int> lifetime() const { return alive_; }

protected:
    const DebugLogFn& log() const { return log_; }

private:
    DebugLogFn log_;
    std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

class IInterstitialAdManager {
public:
    virtual ~IInterstitialAdManager() = default;
    virtual void includeAdProvider(AdNetworkBase& adProvider) = 0;
    virtual void showAd(std::string_view location, bool forced = false) = 0;
    virtual void receiveGameState(std::string_view gameState) = 0;
    virtual void gameEnd() = 0;
    /// The adapter last asked to show could not present an advert: try another one.
    virtual void showBackupAd() = 0;
};

class IRewardAdManager {
public:
    virtual ~IRewardAdManager() = default;
    virtual void includeAdProvider(AdNetworkBase& adProvider) = 0;
    virtual bool isRewardedVideoAvailable(std::string_view videoType, std::string_view title,
                                          std::string_view bonusOffer, std::string_view bonusConfirmation) = 0;
    virtual bool isRewardedVideoAvailableFiltered(std::string_view videoType, const bridge::Value& filterName) = 0;
    virtual void requestRewardedVideo() = 0;
    virtual void requestRewardedVideoFiltered(std::string_view type, const bridge::Value& filterName) = 0;
    virtual void supplyRewardUI(const bridge::Value& showFunction) = 0;
    virtual void customOptIn(bool optIn) = 0;
    virtual void customOptInFiltered(bool optIn, const bridge::Value& filterName) = 0;
    virtual void listenForCurrencyEvent(const bridge::Value& callback) = 0;
    virtual void showCurrencyOffer() = 0;
    virtual void changeMediabrixZone(std::string_view placement, std::string_view rewardTitle,
                                     std::string_view rewardText, bool useCustomUI, std::string_view zone) = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    /// The publisher family's manager hears every game state and schedules notifications and events itself.
    virtual bool isPublisherFamily() const { return false; }
    virtual void reportGameState(std::string_view) {}
    virtual void enableLocalNotificationWithDelay(std::string_view, std::string_view, int) {}
    virtual void reportGameEvent(std::string_view) {}
    /// The test overlay that stands in for a video says how the video ended.
    virtual void videoSuccess() {}
    virtual void videoFail() {}
};

/// No ad network: no advert is ever shown.
class NoInterstitials : public IInterstitialAdManager {
public:
    void includeAdProvider(AdNetworkBase&) override {}
    void showAd(std::string_view, bool) override {}
    void receiveGameState(std::string_view) override {}
    void gameEnd() override {}
    void showBackupAd() override {}
};

/// No rewarded-video network: no video is ever available, and a request is answered "rewardVideoFail" at once,
/// so that a game waiting for an outcome is never left waiting.
class NoRewardedVideos : public IRewardAdManager {
public:
    using NotifyGame = std::function<void(std::string_view word)>;

    explicit NoRewardedVideos(NotifyGame notifyGame = {}) : notifyGame_(std::move(notifyGame)) {}
    void includeAdProvider(AdNetworkBase&) override {}
    bool isRewardedVideoAvailable(std::string_view, std::string_view, std::string_view, std::string_view) override
    {
        return false;
    }
    bool isRewardedVideoAvailableFiltered(std::string_view, const bridge::Value&) override { return false; }
    void requestRewardedVideo() override { fail(); }
    void requestRewardedVideoFiltered(std::string_view, const bridge::Value&) override { fail(); }
    void supplyRewardUI(const bridge::Value&) override {}
    void customOptIn(bool) override {}
    void customOptInFiltered(bool, const bridge::Value&) override {}
    void listenForCurrencyEvent(const bridge::Value&) override {}
    void showCurrencyOffer() override {}
    void changeMediabrixZone(std::string_view, std::string_view, std::string_view, bool, std::string_view) override {}
    void pause() override {}
    void resume() override {}

private:
    void fail() const
    {
        if (notifyGame_) {
            notifyGame_(bridge::Messages::REWARD_VIDEO_FAIL);
        }
    }

    NotifyGame notifyGame_;
};

}  // namespace host
