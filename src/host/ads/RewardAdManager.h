#pragma once
/// The built-in rewarded-video manager. It chooses a ready adapter by a fixed priority list, asks the player
/// through its own opt-in overlay (or through the screen the game supplied), starts the video, shows a success or
/// a failure overlay that closes itself after ten seconds, and tells the game "rewardVideoComplete" or
/// "rewardVideoFail". It also asks the game-data service for a rewarded order once, and only logs the answer.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/ads/AdParts.h"
#include "host/ads/AdapterList.h"
#include "host/ads/RewardOverlays.h"
#include "host/services/ZKGameDataAPI.h"

namespace host {

class ALSettings;

class RewardAdManager : public IRewardAdManager {
public:
    static constexpr double CLOSE_AFTER_MS = 10000;
    static constexpr std::string_view DEFAULT_TITLE = "Good job!";
    static constexpr std::string_view DEFAULT_OFFER = "Get a bonus!";
    static constexpr std::string_view DEFAULT_CONFIRMATION = "Bonus Awarded!";
    static constexpr std::string_view REPLACE = "replace";
    static constexpr std::array<std::string_view, 6> PRIORITY = {"mediabrix", "hyprmx",   "supersonic",
                                                                 "inmobi",    "adcolony", "testRewardVideoAd"};

    explicit RewardAdManager(const AdParts& parts);
    ~RewardAdManager() override;

    bool isRewardedVideoAvailable(std::string_view videoType, std::string_view videoTitle, std::string_view bonusOffer,
                                  std::string_view bonusConfirmation) override;
    bool isRewardedVideoAvailableFiltered(std::string_view, const bridge::Value&) override { return false; }
    void pause() override;
    void resume() override;
    void requestRewardedVideo() override;
    void requestRewardedVideoFiltered(std::string_view, const bridge::Value&) override {}
    void supplyRewardUI(const bridge::Value& showFunction) override;
    void listenForCurrencyEvent(const bridge::Value&) override {}
    void customOptIn(bool optIn) override;
    void customOptInFiltered(bool, const bridge::Value&) override {}
    void includeAdProvider(AdNetworkBase& adProvider) override;
    void videoSuccess() override;
    void videoFail() override;
    void showCurrencyOffer() override {}
    void changeMediabrixZone(std::string_view, std::string_view, std::string_view, bool, std::string_view) override {}

    /// The player's answers on the built-in opt-in.
    void userOptIn();
    void userCancel();
    void closeConfirmation();
    void closeFailure();

    AdNetworkBase* rewardedVideoProvider() const { return provider_; }
    const std::string& videoTitle() const { return videoTitle_; }
    const std::string& bonusOffer() const { return bonusOffer_; }
    const std::string& bonusConfirmation() const { return bonusConfirmation_; }
    const RewardOverlay& optInOverlay() const { return overlays_->optIn(); }
    const RewardOverlay& successOverlay() const { return overlays_->success(); }
    /// Whether the game's input is held off by one of the overlays.
    bool inputStopped() const { return inputStopped_; }

private:
    RewardOverlays::Texts texts() const;
    void replaceTexts();
    AdNetworkBase* chooseProvider();
    void startVideo();
    void showOptIn();
    void showResult(RewardOverlay& overlay);
    void closeFromTimer();
    /// Holds the game's input off while any overlay is up, and gives it back once none is.
    void updateInput();
    std::string providerName() const;
    void notifyGame(std::string_view word) const;
    void track(const std::string& event) const { tracking_.trackCustomEvent(event); }
    void debug(const std::string& line) const { log_.debug(line); }

    const ALSettings& settings_;
    ITrackingManager& tracking_;
    ServiceLog log_;
    ServiceHooks hooks_;
    Delays& delays_;
    ZKGameDataAPI gameData_;

    AdapterList adProviders_;
    AdNetworkBase* provider_ = nullptr;
    std::weak_ptr<const int> providerAlive_;
    std::string videoType_;
    std::string videoTitle_{"initial"};
    std::string bonusOffer_{"initial"};
    std::string bonusConfirmation_{"initial"};
    bridge::Callable showOptInFunction_;

    std::unique_ptr<RewardOverlays> overlays_;
    std::vector<DelayHandle> closeTimers_;
    bool inputStopped_ = false;
};

}  // namespace host
