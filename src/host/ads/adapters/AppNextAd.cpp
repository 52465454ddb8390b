// Appnext's pop-up interstitial, without the kit's e-mail offer. It never asks for a backup.

#include "host/ads/adapters/AdapterMakers.h"
#include "host/ads/adapters/NetworkAdapter.h"
#include "host/ads/adapters/NetworkIds.h"

namespace host {

namespace {

class AppNextAd : public NetworkAdapter {
public:
    // The kit gets its key through init before any other call, and the adapter joins the
    // interstitials last, when the kit is set up for showPopup.
    explicit AppNextAd(const AdParts& parts) : NetworkAdapter(parts, NetworkIds::APPNEXT, std::nullopt)
    {
        networkName = "appnext";
        kit().require();
        debug("Starting AppNext Instance");
        kit().call("init", {setting("apn")});
        kit().call("setShouldOfferEmail", {false});
        joinInterstitials();
    }

    // The location goes to the base class only; showPopup takes no argument, so the kit shows the
    // same pop-up wherever the request came from.
    void showAd(std::string_view location) override
    {
        NetworkAdapter::showAd(location);
        debug("Showing AppNext Ad");
        kit().call("showPopup");
    }
};

}  // namespace

std::unique_ptr<AdNetworkBase> makeAppNextAd(const AdParts& parts)
{
    return std::make_unique<AppNextAd>(parts);
}

}  // namespace host
