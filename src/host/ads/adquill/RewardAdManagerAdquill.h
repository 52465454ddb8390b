#pragma once
/// The rewarded-video manager of a host whose settings carry `ombra`: sets up the mediation extension's
/// rewarded kinds from the sub-settings of `ombra`, keeps a ready flag for each kind (two for the Neutral
/// kind's slots) from the extension's reports, shows the kind the game asks for, first through the game's own
/// opt-in where it supplied one and the advert brings none, and tells the game how it ended. All the
/// extension's reports arrive on this manager's dispatcher, the interstitial manager's too. It also passes the
/// game states, game events and local notifications on to the extension.
///
/// Without the extension nothing is ever available and every request of a known type fails at once, so that a
/// game never waits for an advert that cannot come.

#include <optional>
#include <string>

#include "host/ads/adquill/Adquill.h"
#include "host/ads/adquill/AdquillRewardKind.h"
#include "host/ads/adquill/InterstitialAdManagerAdquill.h"
#include "host/core/ALSettings.h"
#include "host/core/IAdManagers.h"
#include "host/core/IHostServices.h"
#include "host/services/ServiceLog.h"

namespace host {

class RewardAdManagerAdquill : public IRewardAdManager {
public:
    static constexpr std::string_view REWARD_VIDEO_ACHIEVEMENT = "achievement";
    static constexpr std::string_view REWARD_VIDEO_HELP = "help";
    static constexpr std::string_view REWARD_VIDEO_STANDARD = "standard";
    static constexpr std::string_view REWARD_VIDEO_COMPLETE = "rewardVideoComplete";
    static constexpr std::string_view REWARD_VIDEO_DISMISSED = "rewardVideoDismissed";
    static constexpr std::string_view REWARD_VIDEO_FAIL = "rewardVideoFail";

    using Text = Adquill::Text;

    /// Sets the extension up from `settings` and hands it this manager's dispatcher, on which the interstitial
    /// manager's handlers hear their reports too. `interstitials` must outlive this manager.
    RewardAdManagerAdquill(const ALSettings& settings, InterstitialAdManagerAdquill& interstitials,
                           ITrackingManager& tracking, ServiceLog log,
                           std::function<void(std::string_view)> notifyGame);

    bool isRewardedVideoAvailable(std::string_view vType, std::string_view vTitle, std::string_view bOffer,
                                  std::string_view bConfirmation) override;
    bool isRewardedVideoAvailableFiltered(std::string_view vType, const bridge::Value& filterName) override;
    void pause() override {}
    void resume() override {}
    void requestRewardedVideo() override;
    void requestRewardedVideoFiltered(std::string_view vType, const bridge::Value& vFilter) override;
    void supplyRewardUI(const bridge::Value& showFunction) override;
    void listenForCurrencyEvent(const bridge::Value& cFunction) override;
    void customOptIn(bool optIn) override;
    void customOptInFiltered(bool optIn, const bridge::Value& vFilter) override;
    /// Adapters that offer themselves, and their outcomes, are not used: the extension picks the networks.
    void includeAdProvider(AdNetworkBase&) override {}
    void videoSuccess() override {}
    void videoFail() override {}
    void showCurrencyOffer() override;
    void changeMediabrixZone(std::string_view placement, std::string_view rewardTitle, std::string_view rewardText,
                             bool useCustomUI, std::string_view zone) override;

    /// The host routes game states, notifications and game events here only while the extension is there.
    bool isPublisherFamily() const override { return adquill_ != nullptr; }
    void reportGameState(std::string_view state) override;
    void enableLocalNotificationWithDelay(std::string_view title, std::string_view message, int seconds) override;
    void reportGameEvent(std::string_view eventName) override;
    /// Asks the extension to turn push notifications on.
    void registerForNotifications();

    bool readyHelp() const { return readyHelp_; }
    bool readyStandard() const { return readyStandard_; }
    bool readyStandard2() const { return readyStandard2_; }

private:
    void listen(InterstitialAdManagerAdquill& interstitials);
    void request(const AdquillRewardRow& row, const Text& networkFilter, const Text& guiFilter, const Text& showFilter);
    void clearGrant();
    void show(const AdquillRewardRow& row, const Text& filterName);
    bool& readyFlag(AdquillRewardKind kind, const Text& filterName);
    void onNeutralReadiness(const AdquillEvent& event, bool ready);
    void onGranted(const AdquillRewardRow& row);
    void onDismissed(const AdquillRewardRow& row);
    void onFailed(const AdquillRewardRow& row);
    void onCurrencyGranted(const AdquillEvent& event);
    void trackAndLog(const std::string& name);
    void tellGame(std::string_view word) const;

    runtime::Ref<Adquill> adquill_;
    runtime::Ref<runtime::Object> eventDispatcher_;
    ITrackingManager& tracking_;
    ServiceLog log_;
    std::function<void(std::string_view)> notifyGame_;

    bool readyReward_ = false;
    bool readyHelp_ = false;
    bool readyStandard_ = false;
    bool readyStandard2_ = false;
    bridge::Value customUIFunction_;
    bridge::Value currencyFunction_;
    std::string currentVideoType_;
    std::string currentVideoTitle_;
    Text currentProvider_ = std::string();
    bool rewardGranted_ = false;
};

}  // namespace host
