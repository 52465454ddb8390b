// AdBuddiz's interstitials, published under the app's package name; an advert that fails to show asks for a
// backup.

#include "host/ads/adapters/AdapterMakers.h"
#include "host/ads/adapters/NetworkAdapter.h"
#include "host/ads/adapters/NetworkIds.h"
#include "host/core/ALSettings.h"
#include "host/services/LogMask.h"

namespace host {

namespace {

class AdBudizAd : public NetworkAdapter {
public:
    explicit AdBudizAd(const AdParts& parts) : NetworkAdapter(parts, NetworkIds::ADBUDDIZ, "adbudiz")
    {
        const auto publisherKey = "air." + settings().applicationId();
        kit().require();
        // The key is the package name, which other lines name openly: it is shortened here only.
        debug("Creating Adbuddiz Manager with key:" + maskDeviceId(publisherKey));
        kit().on("didFailToShowAd", [this](const std::string& error) {
            debug("Adbuddiz Failed:" + error);
            backup();
        });
        kit().call("cacheAds");
        kit().call("setAndroidPublisherKey", {publisherKey});
        joinInterstitials();
    }

    void showAd(std::string_view location) override
    {
        NetworkAdapter::showAd(location);
        debug("Showing Adbuddiz Ad");
        kit().call("showAd");
    }
};

}  // namespace

std::unique_ptr<AdNetworkBase> makeAdBudizAd(const AdParts& parts)
{
    return std::make_unique<AdBudizAd>(parts);
}

}  // namespace host
