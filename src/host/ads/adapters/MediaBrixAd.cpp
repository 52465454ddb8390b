// MediaBrix's rewarded videos, with the network's own opt-in and result screens drawn from the texts this
// adapter supplies: a rewards zone for achievements and a rescue zone for help. It keeps each zone loaded,
// loads it again after every video, retries the rewards zone 120 s after the network had nothing, and tells
// the game the outcome itself. A video claimed when its zone is no longer ready is a failure to the game.

#include <memory>

#include "host/ads/adapters/AdapterMakers.h"
#include "host/ads/adapters/NetworkAdapter.h"
#include "host/ads/adapters/NetworkIds.h"
#include "host/ads/adapters/RetryTimer.h"
#include "runtime/input/StageEvents.h"

namespace host {

namespace {

constexpr double RETRY_MS = 120000;
constexpr std::string_view PREFIX = "MediaBrix :";
constexpr std::string_view TRACE_PREFIX = "[MBRIX] Sample App ";
/// The build value that holds the address of the network's manifest.
constexpr std::string_view MANIFEST = "mediaBrixManifest";

class MediaBrixAd : public NetworkAdapter {
public:
    explicit MediaBrixAd(const AdParts& parts) : NetworkAdapter(parts, NetworkIds::MEDIABRIX, std::nullopt)
    {
        kit().require();
        retryTimer_ = std::make_unique<RetryTimer>(delays(), RETRY_MS, false, [this] { retry(); });
        joinRewards();
    }

    void init()
    {
        debug("Creating MediaBrix Ad Manager.");
        networkName = "mediabrix";
        readTexts();
        setVars();
        stage().listen(runtime::StageEvents::ACTIVATE, owner(), [this] { activated(); });
        stage().listen(runtime::StageEvents::DEACTIVATE, owner(), [this] { deactivated(); });
        stage().listen(runtime::StageEvents::EXIT, owner(), [this] {
            say("onExiting");
            kit().call("onDestroy");
        });
        kit().on("onStarted", [this](const std::string&) { started(); });
        kit().on("onAdReady", [this](const std::string& zone) { ready(zone); });
        kit().on("onAdRewardConfirmation", [this](const std::string& zone) { confirmed(zone); });
        kit().on("onAdClosed", [this](const std::string& zone) { closed(zone); });
        kit().on("onAdUnavailable", [this](const std::string& zone) { unavailable(zone); });
        supportsRewardedVideo = true;
        say("Prepaing to initialize:");
        kit().call("initialize", {buildValue(MANIFEST), appId_});
    }

    bool includesRewardUI() override { return true; }

    bool isRewardedVideoAvailable(std::string_view videoType, std::string_view videoTitle, std::string_view bonusOffer,
                                  std::string_view /*bonusConfirmation*/) override
    {
        currentMode_ = videoType == "help"          ? std::string("rescue")
                       : videoType == "replace"     ? supportMode_.value_or("")
                       : videoType == "achievement" ? std::string("rewards")
                                                    : std::string(videoType);
        if (currentMode_ == "both") {
            currentMode_ = "rewards";
        }
        if (videoTitle != "replace") {
            achievementText_ = std::string(videoTitle);
        }
        if (bonusOffer != "replace") {
            rewardText_ = std::string(bonusOffer);
        }
        setVars();
        say("isRewardAvailable:" + flag(isReadyRewards_) + " skipCount - " + std::to_string(skipCount_));
        say(flag(isReadyRewards_) + " / " + flag(isReadyViews_));
        if (currentMode_ == "rewards") {
            return isReadyRewards_;
        }
        if (currentMode_ == "rescue") {
            return isReadyViews_;
        }
        trackEvent("rewardStats-mediabrix-fail-unsupported-type: " + currentMode_);
        return false;
    }

    void showRewardedVideo() override
    {
        if (currentMode_ == "rewards") {
            showRewards();
        } else if (currentMode_ == "rescue") {
            showViews();
        } else {
            notifyGame("rewardVideoFail");
        }
    }

    void showAd(std::string_view /*location*/) override
    {
        if (!isReadyFlex_) {
            say(FLEX_ZONE + ":Is Not Ready");
            backup();
            return;
        }
        say(FLEX_ZONE + ":Showing");
        kit().call("show", {FLEX_ZONE});
        isReadyFlex_ = false;
    }

private:
    static inline const std::string REWARDS_ZONE = "Android_Rewards";
    static inline const std::string RESCUE_ZONE = "Android_Rescue";
    static inline const std::string FLEX_ZONE = "Android_Flex";

    static std::string flag(bool value) { return value ? "true" : "false"; }

    void say(std::string_view line) const
    {
        debug(std::string(PREFIX) + std::string(line));
        trace(std::string(TRACE_PREFIX) + std::string(line));
    }

    void readTexts()
    {
        const auto appId = settings().getSubSetting("mbr", "appID");
        say(" AppID:" + appId.value_or(""));
        if (!appId) {
            appId_ = setting("mbr");
            return;
        }
        appId_ = *appId;
        achievementText_ = subSetting("mbr", "achievementText");
        rewardText_ = subSetting("mbr", "rewardText");
        supportMode_ = settings().getSubSetting("mbr", "mode");
        rescueTitle_ = achievementText_;
        rescueText_ = rewardText_;
        if (const auto title = subSetting("mbr", "helpTitle"); !title.empty()) {
            rescueTitle_ = title;
        }
        if (const auto text = subSetting("mbr", "helpText"); !text.empty()) {
            rescueText_ = text;
        }
        say("AchievementText:" + achievementText_);
        say("RewardText:" + rewardText_);
        say("RescueTitle:" + rescueTitle_);
        say("RescueText:" + rescueText_);
        say("Mode:" + supportMode_.value_or("null"));
    }

    void setVars()
    {
        const auto vars = [this](const std::string& title, const std::string& achievement, const std::string& reward) {
            return runtime::ExtensionValue{{"title", title},
                                           {"optinbuttonText", "Watch Now!"},
                                           {"enticeText", "Just watch this short video for "},
                                           {"rescueTitle", rescueTitle_},
                                           {"loadingText", "Loading"},
                                           {"achievementText", achievement},
                                           {"rewardText", reward},
                                           {"useMBbutton", "true"}};
        };
        mbVars_ = vars(achievementText_, achievementText_, rewardText_);
        mbRescueVars_ = vars(rescueTitle_, rescueText_, rescueText_);
        say("Test Vars Set");
        say("AchievmentText:" + achievementText_);
        say("RewardText:" + rewardText_);
    }

    void started()
    {
        say("onStarted");
        say("do analytic call");
        track("loadingRewardAd-");
        say("completed");
        say(" SupportMode:" + supportMode_.value_or("null"));
        const auto mode = supportMode_.value_or("");
        if (mode == "rewards" || mode == "both") {
            loadRewards();
        }
        if (mode == "rescue" || mode == "both") {
            loadViews();
        }
    }

    void ready(const std::string& zone)
    {
        say(zone + ":onAdReady");
        if (zone == FLEX_ZONE) {
            isReadyFlex_ = true;
        } else if (zone == RESCUE_ZONE) {
            isReadyViews_ = true;
            say("View Ad Ready");
            track("viewAdReady-");
        } else if (zone == REWARDS_ZONE) {
            isReadyRewards_ = true;
            say("Reward ad ready");
            track("rewardVideoReady-");
        }
    }

    void confirmed(const std::string& zone)
    {
        say(zone + ":onAdRewardConfirmation");
        if (zone == RESCUE_ZONE) {
            rewardViews_ = true;
        } else if (zone == REWARDS_ZONE) {
            rewardRewards_ = true;
        }
    }

    void closed(const std::string& zone)
    {
        if (zone == RESCUE_ZONE && rewardViews_) {
            say(zone + ":onAdClosed & Rescue/View");
            rewardViews_ = false;
            notifyGame("rewardVideoComplete");
            if (skipCount_ > 0) {
                --skipCount_;
            }
            track("rescueViewSuccess-");
            loadViews();
        } else if (zone == RESCUE_ZONE) {
            say(zone + ":onAdClosed & not rewarded");
            track("rescueViewdDeclined-");
            loadViews();
            notifyGame("rewardVideoFail");
        } else if (zone == REWARDS_ZONE && rewardRewards_) {
            say(zone + ":onAdClosed & Rewarded");
            rewardRewards_ = false;
            notifyGame("rewardVideoComplete");
            track("rewardSuccess-");
            loadRewards();
        } else if (zone == REWARDS_ZONE) {
            say(zone + ":onAdClosed & not rewarded");
            track("rewardDeclined-");
            loadRewards();
            notifyGame("rewardVideoFail");
        } else {
            say(zone + ":onAdClosed");
        }
    }

    void unavailable(const std::string& zone)
    {
        say(zone + ":onAdUnavailable");
        if (zone == REWARDS_ZONE) {
            say("startingTimer");
            retryTimer_->start();
        }
        track(zone + "-Unavailable-");
    }

    void loadRewards()
    {
        say(REWARDS_ZONE + ":Loading...");
        track("loadingRewardAd-");
        kit().call("load", {REWARDS_ZONE, mbVars_});
    }

    void loadViews()
    {
        say(RESCUE_ZONE + ":Loading...");
        track("loadingViewsRescueVideo-");
        kit().call("load", {RESCUE_ZONE, mbRescueVars_});
    }

    void showRewards()
    {
        if (!isReadyRewards_) {
            say(REWARDS_ZONE + ":Is Not Ready");
            notifyGame("rewardVideoFail");
            return;
        }
        say(REWARDS_ZONE + ":Showing");
        track("showingRewardVideo-");
        isReadyRewards_ = false;
        rewardRewards_ = false;
        kit().call("show", {REWARDS_ZONE});
    }

    void showViews()
    {
        if (!isReadyViews_) {
            say(RESCUE_ZONE + ":Is Not Ready");
            notifyGame("rewardVideoFail");
            return;
        }
        say("MediaBrix:: " + RESCUE_ZONE + ":Showing");
        track("showingViewsRescueVideo-");
        isReadyViews_ = false;
        rewardViews_ = false;
        kit().call("show", {RESCUE_ZONE});
    }

    void retry()
    {
        say("Timer complete.  Checking for video availability");
        trackEvent("mediaBrixRecheckFromTimer");
        if (isReadyRewards_) {
            say("video is already ready.");
            return;
        }
        loadRewards();
    }

    void deactivated()
    {
        say("onPause");
        kit().call("onPause");
        if (retryTimer_->running()) {
            say("stoppingTimer");
            retryTimer_->stop();
        }
    }

    void activated()
    {
        say("onResume");
        kit().call("onResume");
        if (!isReadyRewards_) {
            say("resumingTimer");
            retryTimer_->start();
        }
    }

    std::string appId_;
    std::string achievementText_ = "Level Complete!";
    std::string rewardText_ = "Unlock Next Level For Free!";
    std::string rescueTitle_ = "Title";
    std::string rescueText_ = "Unlock to keep playing!";
    std::optional<std::string> supportMode_ = "rewards";
    std::string currentMode_;
    // Declined offers would lower the chance of the next one; no decline counts here, so it only goes down.
    int skipCount_ = 0;
    bool isReadyRewards_ = false;
    bool isReadyViews_ = false;
    bool isReadyFlex_ = false;
    bool rewardRewards_ = false;
    bool rewardViews_ = false;
    runtime::ExtensionValue mbVars_ = runtime::ExtensionValue::object();
    runtime::ExtensionValue mbRescueVars_ = runtime::ExtensionValue::object();
    std::unique_ptr<RetryTimer> retryTimer_;
};

}  // namespace

std::unique_ptr<AdNetworkBase> makeMediaBrixAd(const AdParts& parts)
{
    auto made = std::make_unique<MediaBrixAd>(parts);
    made->init();
    return made;
}

}  // namespace host
