// AppSponsor's interstitial unit for one zone, loaded once at start: a request finds it ready and presents it,
// or asks for a backup at once.

#include <array>

#include "host/ads/adapters/AdapterMakers.h"
#include "host/ads/adapters/NetworkAdapter.h"
#include "host/ads/adapters/NetworkIds.h"

namespace host {

namespace {

// These events are only logged. No decision rests on them, not even on LOAD_FAILED: showAd asks
// the kit itself whether the unit is ready.
constexpr std::array<std::string_view, 5> STATUS_EVENTS = {
    "AppSponsorEvent.AD_CACHED", "AppSponsorEvent.AD_WILLAPPEAR", "AppSponsorEvent.AD_WILLDISAPPEAR",
    "AppSponsorEvent.LOAD_FAILED", "AppSponsorEvent.AD_REWARD_END"};

class AppSponsorAd : public NetworkAdapter {
public:
    // The unit has to be created for its zone before load can fill it, and the load starts here so
    // that a later request has a chance of finding an advert ready.
    explicit AppSponsorAd(const AdParts& parts) : NetworkAdapter(parts, NetworkIds::APPSPONSOR, std::nullopt)
    {
        networkName = "appsponsor";
        const auto zoneId = setting("aps");
        kit().require();
        debug("Starting AppSponsor Instance. ZoneID:" + zoneId);
        kit().call("createInterstitial", {zoneId});
        debug("AppSponsor : Intersitial Unit Created");
        kit().call("load");
        debug("AppSponsor Preload Started");
        for (const auto type : STATUS_EVENTS) {
            // The handler keeps type as a view, which is sound because the view points at a string
            // literal.
            kit().on(std::string(type),
                     [this, type](const std::string&) { debug("AppSponsor Ad status:" + std::string(type)); });
        }
        debug("AppSponsor Events setup");
        joinInterstitials();
    }

    void showAd(std::string_view location) override
    {
        debug("AppSponsor trying to show an ad");
        // The base class is told of the showing only inside the callback, so a request that ends
        // in a backup is not passed to it. The callback holds location as a view, so it must run
        // before the caller's string goes away.
        presentOrBackup(kit().ask("isReady"), "AppSponsor: Its not ready.  Showing a backup.", [this, location] {
            debug("AppSponsor Ad.showAd isReady");
            NetworkAdapter::showAd(location);
            kit().call("presentAd");
        });
    }
};

}  // namespace

std::unique_ptr<AdNetworkBase> makeAppSponsorAd(const AdParts& parts)
{
    return std::make_unique<AppSponsorAd>(parts);
}

}  // namespace host
