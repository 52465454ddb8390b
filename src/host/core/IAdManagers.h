#pragma once
/// The contracts of ad mediation as the host calls it: the interstitial and rewarded-video managers, the base of
/// the ad-network adapters, and the "none configured" managers that run when no network is set up.

#include <string>
#include <string_view>

#include "bridge/Value.h"

namespace host {

/// One ad network's adapter, as the managers hold it.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;
    virtual void receiveGameState(std::string_view) {}
};

class IInterstitialAdManager {
public:
    virtual ~IInterstitialAdManager() = default;
    virtual void includeAdProvider(AdNetwork& network) = 0;
    virtual void showAd(std::string_view location, bool forced = false) = 0;
    virtual void receiveGameState(std::string_view gameState) = 0;
    virtual void gameEnd() = 0;
};

class IRewardAdManager {
public:
    virtual ~IRewardAdManager() = default;
    virtual void includeAdProvider(AdNetwork& network) = 0;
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
    void includeAdProvider(AdNetwork&) override {}
    void showAd(std::string_view, bool) override {}
    void receiveGameState(std::string_view) override {}
    void gameEnd() override {}
};

/// No rewarded-video network: no video is ever available.
class NoRewardedVideos : public IRewardAdManager {
public:
    void includeAdProvider(AdNetwork&) override {}
    bool isRewardedVideoAvailable(std::string_view, std::string_view, std::string_view, std::string_view) override
    {
        return false;
    }
    bool isRewardedVideoAvailableFiltered(std::string_view, const bridge::Value&) override { return false; }
    void requestRewardedVideo() override {}
    void requestRewardedVideoFiltered(std::string_view, const bridge::Value&) override {}
    void supplyRewardUI(const bridge::Value&) override {}
    void customOptIn(bool) override {}
    void customOptInFiltered(bool, const bridge::Value&) override {}
    void listenForCurrencyEvent(const bridge::Value&) override {}
    void showCurrencyOffer() override {}
    void changeMediabrixZone(std::string_view, std::string_view, std::string_view, bool, std::string_view) override {}
    void pause() override {}
    void resume() override {}
};

}  // namespace host
