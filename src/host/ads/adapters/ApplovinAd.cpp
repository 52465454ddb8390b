// AppLovin's interstitials and a rewarded video preloaded from the start and again after each reward. Once an
// interstitial has been asked for, every failed load asks for a backup. The kit's verbose output follows the
// host's log.

#include "host/ads/adapters/AdapterMakers.h"
#include "host/ads/adapters/NetworkAdapter.h"
#include "host/ads/adapters/NetworkIds.h"

namespace host {

namespace {

// Both words are sent to the kit as the kind of advert, and REWARDED is also compared with the
// "type" field of its load events, so the spelling must match the kit's.
constexpr std::string_view REWARDED = "REWARDED";
constexpr std::string_view INTERSTITIAL = "INTERSTITIAL";
constexpr int NO_FILL = 204;
/// The build value that holds the SDK key.
constexpr std::string_view SDK_KEY = "appLovinSdkKey";

class ApplovinAd : public NetworkAdapter {
public:
    // The SDK key is passed to hideKey before the kit gets it, and setSdkKey comes before
    // initializeSdk. The first rewarded video is requested here, so that one can be ready before
    // the game asks.
    explicit ApplovinAd(const AdParts& parts) : NetworkAdapter(parts, NetworkIds::APPLOVIN, std::nullopt)
    {
        debug("Creating Applovin Ad");
        networkName = "applovin";
        const auto sdkKey = buildValue(SDK_KEY);
        hideKey(sdkKey);
        kit().require();
        kit().call("setSdkKey", {sdkKey});
        kit().call("setVerboseLogging", {kitDebugLogging()});
        kit().call("initializeSdk");
        debug("Applovin Preloading Reward Ad");
        kit().call("preloadAd", {REWARDED});
        supportsRewardedVideo = true;
        kit().on("adLoad", [this](const std::string& level) { loaded(NetworkKit::fields(level)); });
        kit().on("adReward", [this](const std::string& level) { rewarded(NetworkKit::fields(level)); });
        joinInterstitials();
        joinRewards();
    }

    void showAd(std::string_view location) override
    {
        NetworkAdapter::showAd(location);
        // Lets loaded() ask for backups from now on. It is set before the kit call, so a failure
        // reported during that call already counts.
        adRequested_ = true;
        kit().call("loadAndShowAd", {INTERSTITIAL});
    }

    bool isRewardedVideoAvailable(std::string_view, std::string_view, std::string_view, std::string_view) override
    {
        track("isRewardVideoAvailable-");
        debug(std::string("AppLovin isRewardedVideoAvailable?  Returning:") +
              (rewardVideoAvailable_ ? "true" : "false"));
        return rewardVideoAvailable_;
    }

    // The flag is copied and cleared before the video starts, so one preloaded video is offered
    // once: a second call fails until adLoad reports another rewarded success.
    void showRewardedVideo() override
    {
        const bool ready = rewardVideoAvailable_;
        rewardVideoAvailable_ = false;
        startOrFail(ready, "AppLovin has no rewarded video preloaded.",
                    [this] { kit().call("showPreloadedAd", {REWARDED}); });
    }

private:
    void loaded(const runtime::ExtensionValue& event)
    {
        const auto type = event.value("type", std::string());
        debug("AppLovin adLoadEvent with adType:" + type);
        // An event without a "success" field counts as a failure. Only a REWARDED success makes a
        // video available; an interstitial's success is just logged, as loadAndShowAd also shows
        // it.
        if (event.value("success", false)) {
            if (type == REWARDED) {
                rewardVideoAvailable_ = true;
            }
            debug("AppLovin was succesful");
            return;
        }
        // A missing code becomes 0 and takes the general line: 204 logs "no fill", while 0 logs
        // "for someting else:0".
        const int code = event.value("error", 0);
        debug(code == NO_FILL ? std::string("AppLovin Ad Failed, no fill.")
                              : "AppLovin Ad Failed, for someting else:" + std::to_string(code));
        // A preload that fails before the first showAd asks for no backup, since no interstitial
        // is being waited for.
        if (adRequested_) {
            backup();
        }
    }

    // ACCEPTED is the only description that pays out. The other branches differ in their log line
    // alone and all end in videoFailed(), as does an empty or unknown description.
    void rewarded(const runtime::ExtensionValue& event)
    {
        const auto description = event.value("description", std::string());
        if (description == "ACCEPTED") {
            videoSucceeded();
            kit().call("preloadAd", {REWARDED});
            return;
        }
        if (description == "QUOTA_EXCEEDED") {
            debug("AppLovin Ad Failed, over quota");
        } else if (description == "REJECTED") {
            debug("AppLovin Ad Failed, reward rejected by server");
        } else if (description == "DECLINED_TO_VIEW") {
            debug("AppLovin Ad Failed, user declined");
        } else {
            debug("AppLovin Ad Failed, with error:" + std::to_string(event.value("error", 0)));
        }
        videoFailed();
    }

    bool rewardVideoAvailable_ = false;
    bool adRequested_ = false;
};

}  // namespace

std::unique_ptr<AdNetworkBase> makeApplovinAd(const AdParts& parts)
{
    return std::make_unique<ApplovinAd>(parts);
}

}  // namespace host
