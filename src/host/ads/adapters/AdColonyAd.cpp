// AdColony's rewarded videos from one reward zone, asked of the kit each time. A reward status carries the
// outcome in its second "|"-separated field. Without support on the device it still joins the manager.

#include "host/ads/adapters/AdapterMakers.h"
#include "host/ads/adapters/NetworkAdapter.h"
#include "host/ads/adapters/NetworkIds.h"
#include "host/core/ALSettings.h"

namespace host {

namespace {

// Searched for anywhere in a status code, to tell reward outcomes from other events.
constexpr std::string_view REWARD_CODE = "V4VCReward";

class AdColonyAd : public NetworkAdapter {
public:
    explicit AdColonyAd(const AdParts& parts) : NetworkAdapter(parts, NetworkIds::ADCOLONY, std::nullopt)
    {
        debug("Creating AdColony Manager");
        appId_ = subSetting("adc", "appID");
        zone_ = subSetting("adc", "rewardZone");
        networkName = "adcolony";
        // The listener goes on before the configure call, so that a status raised during
        // configuring is not missed. An unsupported device gets neither.
        if (kit().supported()) {
            kit().onAny([this](const std::string& code, const std::string&) { status(code); });
            kit().call("configure", {"1.0", appId_, zone_});
            debug("Adcolony Configure complete.  Using appID:" + appId_ + " and zoneID:" + zone_);
        }
        supportsRewardedVideo = true;
        joinRewards();
    }

    bool isRewardedVideoAvailable(std::string_view, std::string_view, std::string_view, std::string_view) override
    {
        const bool available = kit().ask("isV4VCAvailable", {zone_});
        debug(std::string("AdColony isRewardVideoAvailable:") + (available ? "true" : "false"));
        return available;
    }

    void showRewardedVideo() override
    {
        // Availability is asked again here, because the earlier answer to the manager may no
        // longer hold when the video is due to start.
        startOrFail(kit().ask("isV4VCAvailable", {zone_}), "AdColony reward video not available", [this] {
            kit().call("showV4VC", {false, zone_});
        });
    }

private:
    // Turns a kit event into the video's outcome. "V4VCReward|true" reports success and
    // "V4VCReward|false" failure; a bare "V4VCReward" has no second field and also counts as
    // failure. Codes without the reward word are only logged, so they never end the video's flow.
    void status(const std::string& code)
    {
        debug("AdColony: StatusEvent:" + code);
        if (code.find(REWARD_CODE) == std::string::npos) {
            return;
        }
        const auto fields = splitText(code, '|');
        // The size is checked first, since a code without a separator has no field 1 to read.
        if (fields.size() > 1 && fields[1] == "true") {
            videoSucceeded();
        } else {
            videoFailed();
        }
    }

    // Both are read once in the constructor, before configuring; the availability checks and the
    // show call then use that same zone.
    std::string appId_;
    std::string zone_;
};

}  // namespace

std::unique_ptr<AdNetworkBase> makeAdColonyAd(const AdParts& parts)
{
    return std::make_unique<AdColonyAd>(parts);
}

}  // namespace host
