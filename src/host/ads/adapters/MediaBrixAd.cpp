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

/// One of the two rewarded zones: whether a video is loaded and was watched to its reward, the variables it is
/// loaded with, and the words its log lines and tracked events use.
struct Zone {
    // The network's own name for the zone: it is sent with load and show, and zoneNamed() compares
    // it with the name in each event.
    std::string name;
    std::string_view readyLine;
    std::string_view readyTrack;
    std::string_view loadTrack;
    /// Put before the zone's name in the line that says it is showing.
    std::string_view showingPrefix;
    std::string_view showTrack;
    /// After the zone's name in the line that says its video closed with its reward.
    std::string_view rewardedLine;
    std::string_view successTrack;
    std::string_view declinedTrack;
    /// A video watched here lowers the skip count.
    bool lowersSkips = false;
    // Set by onAdReady and cleared when the video is shown. Loading does not touch it.
    bool ready = false;
    // Set by the reward confirmation and read when the video closes, which is when the game hears
    // the outcome.
    bool rewarded = false;
    // Rebuilt by setVars(); load() sends whatever it holds at that moment.
    runtime::ExtensionValue vars = runtime::ExtensionValue::object();
};

class MediaBrixAd : public NetworkAdapter {
public:
    // The timer is made here because the stage listeners that init() adds use it without a null
    // check.
    explicit MediaBrixAd(const AdParts& parts) : NetworkAdapter(parts, NetworkIds::MEDIABRIX, std::nullopt)
    {
        kit().require();
        retryTimer_ = std::make_unique<RetryTimer>(delays(), RETRY_MS, false, [this] { retry(); });
        joinRewards();
    }

    // The texts are read before setVars() builds the zone variables from them, and all handlers
    // are registered before "initialize", so that onStarted, which triggers the first loads,
    // cannot be missed.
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

    // More than a query: it stores the mode that showRewardedVideo() goes by and the texts for
    // later loads, so it has to be called before a video is shown. "help" selects the rescue zone,
    // "achievement" the rewards zone and "replace" the configured mode. Any other word is kept as
    // it is, and unless it is itself a mode name it is tracked as unsupported and answered with
    // false.
    bool isRewardedVideoAvailable(std::string_view videoType, std::string_view videoTitle, std::string_view bonusOffer,
                                  std::string_view /*bonusConfirmation*/) override
    {
        currentMode_ = videoType == "help"          ? std::string("rescue")
                       : videoType == "replace"     ? supportMode_.value_or("")
                       : videoType == "achievement" ? std::string("rewards")
                                                    : std::string(videoType);
        // "replace" can bring in the configured "both", which is not a zone; it is taken as
        // rewards.
        if (currentMode_ == "both") {
            currentMode_ = "rewards";
        }
        // The word "replace" means keep the text already held. Any other title overwrites it and
        // stays for later calls; the bonus offer below works the same way.
        if (videoTitle != "replace") {
            achievementText_ = std::string(videoTitle);
        }
        if (bonusOffer != "replace") {
            rewardText_ = std::string(bonusOffer);
        }
        // A video that is already loaded was sent the earlier variables; the new texts go out with
        // the zone's next load.
        setVars();
        say("isRewardAvailable:" + flag(rewards_.ready) + " skipCount - " + std::to_string(skipCount_));
        say(flag(rewards_.ready) + " / " + flag(rescue_.ready));
        if (currentMode_ == "rewards") {
            return rewards_.ready;
        }
        if (currentMode_ == "rescue") {
            return rescue_.ready;
        }
        trackEvent("rewardStats-mediabrix-fail-unsupported-type: " + currentMode_);
        return false;
    }

    // Uses the mode left by the last availability query. Before any query the mode is empty, so
    // the game is told of a failure at once.
    void showRewardedVideo() override
    {
        if (currentMode_ == "rewards") {
            show(rewards_);
        } else if (currentMode_ == "rescue") {
            show(rescue_);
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
        // One ready advert serves one request: the next asks for a backup unless onAdReady has
        // named this zone again.
        isReadyFlex_ = false;
    }

private:
    // These names are compared with the zone names in the kit's events, so a changed spelling
    // would leave a zone never marked ready.
    static inline const std::string REWARDS_ZONE = "Android_Rewards";
    static inline const std::string RESCUE_ZONE = "Android_Rescue";
    static inline const std::string FLEX_ZONE = "Android_Flex";

    static std::string flag(bool value) { return value ? "true" : "false"; }

    // Writes each line twice, under different prefixes: "onStarted" becomes "MediaBrix :onStarted"
    // in the debug log and "[MBRIX] Sample App onStarted" in the trace.
    void say(std::string_view line) const
    {
        debug(std::string(PREFIX) + std::string(line));
        trace(std::string(TRACE_PREFIX) + std::string(line));
    }

    void readTexts()
    {
        const auto appId = settings().getSubSetting("mbr", "appID");
        say(" AppID:" + appId.value_or(""));
        // Without an "appID" sub-setting, the whole "mbr" setting is the app id, and the built-in
        // texts and the "rewards" mode stay in force.
        if (!appId) {
            appId_ = setting("mbr");
            return;
        }
        appId_ = *appId;
        achievementText_ = subSetting("mbr", "achievementText");
        rewardText_ = subSetting("mbr", "rewardText");
        // Replaces the default even when no mode is given. supportMode_ is then empty, and
        // started() loads neither zone.
        supportMode_ = settings().getSubSetting("mbr", "mode");
        // The rescue texts start as copies of the achievement ones and are replaced one by one:
        // with a helpTitle but no helpText, the rescue zone shows its own title above the ordinary
        // reward text.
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

    // Builds both zones' variables from the current texts, so it must run again after any of them
    // changes.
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
        // The arguments are title, achievement and reward. The rewards zone uses its achievement
        // text as the title too, while the rescue zone uses its one text for both achievement and
        // reward.
        rewards_.vars = vars(achievementText_, achievementText_, rewardText_);
        rescue_.vars = vars(rescueTitle_, rescueText_, rescueText_);
        say("Test Vars Set");
        say("AchievmentText:" + achievementText_);
        say("RewardText:" + rewardText_);
    }

    // The first loads wait for this event. "rewards" and "rescue" load one zone each, "both" loads
    // the two, and any other mode loads nothing.
    void started()
    {
        say("onStarted");
        say("do analytic call");
        track("loadingRewardAd-");
        say("completed");
        say(" SupportMode:" + supportMode_.value_or("null"));
        const auto mode = supportMode_.value_or("");
        if (mode == "rewards" || mode == "both") {
            load(rewards_);
        }
        if (mode == "rescue" || mode == "both") {
            load(rescue_);
        }
    }

    // Returns null for any other name, the flex zone included, so callers must check. The pointer
    // refers to a member and is valid as long as the adapter.
    Zone* zoneNamed(const std::string& name)
    {
        if (name == rewards_.name) {
            return &rewards_;
        }
        return name == rescue_.name ? &rescue_ : nullptr;
    }

    void ready(const std::string& zone)
    {
        say(zone + ":onAdReady");
        if (zone == FLEX_ZONE) {
            isReadyFlex_ = true;
        } else if (auto* found = zoneNamed(zone)) {
            found->ready = true;
            say(found->readyLine);
            track(found->readyTrack);
        }
    }

    // Only notes the reward; the game is told when the video closes.
    void confirmed(const std::string& zone)
    {
        say(zone + ":onAdRewardConfirmation");
        if (auto* found = zoneNamed(zone)) {
            found->rewarded = true;
        }
    }

    // Settles the outcome of a video. A close without a prior confirmation is a failure to the
    // game, and either way the zone is loaded again. A close of any other zone, such as flex, is
    // only logged.
    void closed(const std::string& zone)
    {
        auto* found = zoneNamed(zone);
        if (!found) {
            say(zone + ":onAdClosed");
            return;
        }
        if (found->rewarded) {
            say(zone + std::string(found->rewardedLine));
            // Cleared before the game is told, so one confirmation pays out once.
            found->rewarded = false;
            notifyGame("rewardVideoComplete");
            if (found->lowersSkips && skipCount_ > 0) {
                --skipCount_;
            }
            track(found->successTrack);
            load(*found);
            return;
        }
        say(zone + ":onAdClosed & not rewarded");
        track(found->declinedTrack);
        load(*found);
        notifyGame("rewardVideoFail");
    }

    void unavailable(const std::string& zone)
    {
        say(zone + ":onAdUnavailable");
        // Only the rewards zone is retried by the timer; for the other zones the event is just
        // logged and tracked.
        if (zone == REWARDS_ZONE) {
            say("startingTimer");
            retryTimer_->start();
        }
        track(zone + "-Unavailable-");
    }

    void load(const Zone& zone)
    {
        say(zone.name + ":Loading...");
        track(zone.loadTrack);
        kit().call("load", {zone.name, zone.vars});
    }

    // Every refused showing is reported to the game, which would otherwise wait for an outcome
    // that no event brings.
    void show(Zone& zone)
    {
        if (!zone.ready) {
            say(zone.name + ":Is Not Ready");
            notifyGame("rewardVideoFail");
            return;
        }
        say(std::string(zone.showingPrefix) + zone.name + ":Showing");
        track(zone.showTrack);
        // The loaded video is used up, and a confirmation left over from an earlier showing must
        // not reward this one.
        zone.ready = false;
        zone.rewarded = false;
        kit().call("show", {zone.name});
    }

    void retry()
    {
        say("Timer complete.  Checking for video availability");
        trackEvent("mediaBrixRecheckFromTimer");
        // ready() does not stop the timer, so a video may have arrived while it was running;
        // loading again would then be needless.
        if (rewards_.ready) {
            say("video is already ready.");
            return;
        }
        load(rewards_);
    }

    // The timer is stopped while the app is in the background, so no retry load starts there.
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
        // Goes by the missing video and not by whether a timer was running before, so the wait
        // starts afresh and the load comes when it ends, not at once.
        if (!rewards_.ready) {
            say("resumingTimer");
            retryTimer_->start();
        }
    }

    std::string appId_;
    // These four texts are what the zones show when the settings give no appID and the game
    // supplies no words of its own.
    std::string achievementText_ = "Level Complete!";
    std::string rewardText_ = "Unlock Next Level For Free!";
    std::string rescueTitle_ = "Title";
    std::string rescueText_ = "Unlock to keep playing!";
    std::optional<std::string> supportMode_ = "rewards";
    std::string currentMode_;
    // Declined offers would lower the chance of the next one; no decline counts here, so it only goes down.
    int skipCount_ = 0;
    // showingPrefix and lowersSkips are left at their defaults, so this zone's showing line has no
    // prefix and its videos leave the skip count alone.
    Zone rewards_{.name = REWARDS_ZONE,
                  .readyLine = "Reward ad ready",
                  .readyTrack = "rewardVideoReady-",
                  .loadTrack = "loadingRewardAd-",
                  .showTrack = "showingRewardVideo-",
                  .rewardedLine = ":onAdClosed & Rewarded",
                  .successTrack = "rewardSuccess-",
                  .declinedTrack = "rewardDeclined-"};
    Zone rescue_{.name = RESCUE_ZONE,
                 .readyLine = "View Ad Ready",
                 .readyTrack = "viewAdReady-",
                 .loadTrack = "loadingViewsRescueVideo-",
                 .showingPrefix = "MediaBrix:: ",
                 .showTrack = "showingViewsRescueVideo-",
                 .rewardedLine = ":onAdClosed & Rescue/View",
                 .successTrack = "rescueViewSuccess-",
                 .declinedTrack = "rescueViewdDeclined-",
                 .lowersSkips = true};
    bool isReadyFlex_ = false;
    std::unique_ptr<RetryTimer> retryTimer_;
};

}  // namespace

std::unique_ptr<AdNetworkBase> makeMediaBrixAd(const AdParts& parts)
{
    auto made = std::make_unique<MediaBrixAd>(parts);
    // made already owns the adapter, so if init() throws, the adapter is destroyed on the way out.
    made->init();
    return made;
}

}  // namespace host
