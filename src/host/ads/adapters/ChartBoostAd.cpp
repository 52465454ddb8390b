// Chartboost's interstitials, shown at the manager's location as Chartboost's own; one that fails to load asks
// for a backup. The events carry the location.

#include "host/ads/adapters/AdapterMakers.h"
#include "host/ads/adapters/NetworkAdapter.h"
#include "host/ads/adapters/NetworkIds.h"

namespace host {

namespace {

class ChartBoostAd : public NetworkAdapter {
public:
    // The signature is passed to hideKey before init sends both values to the kit. The adapter
    // joins last, with its handlers in place, so a load that fails after a request is heard.
    explicit ChartBoostAd(const AdParts& parts) : NetworkAdapter(parts, NetworkIds::CHARTBOOST, "chartboost")
    {
        const auto appId = setting("cbi");
        const auto signature = setting("cbs");
        hideKey(signature);
        kit().require();
        debug("Starting to create chartboost manager.");
        kit().call("init", {appId, signature});
        debug("ChartBoost Init Complete");
        kit().on("didShowInterstitial",
                 [this](const std::string& location) { debug("Chartboost: on Interstitial showed: " + location); });
        // Failure comes as an event and not as an answer to showInterstitial, so the backup is
        // asked for here and not in showAd.
        kit().on("didFailToLoadInterstitial", [this](const std::string& location) {
            debug("Chartboost: on Interstitial failed to load: " + location);
            backup();
        });
        joinInterstitials();
    }

    void showAd(std::string_view location) override
    {
        debug("Showing ChartBoost Ad");
        NetworkAdapter::showAd(location);
        // The view is copied into a string for the call, so the kit's argument does not depend on
        // the caller's buffer.
        kit().call("showInterstitial", {std::string(location)});
    }
};

}  // namespace

std::unique_ptr<AdNetworkBase> makeChartBoostAd(const AdParts& parts)
{
    return std::make_unique<ChartBoostAd>(parts);
}

}  // namespace host
