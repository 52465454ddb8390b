// GameHouse's interstitials, which the kit keeps requesting by itself; a presentation that does not answer
// "Presented" asks for a backup. Without support on the device the adapter starts nothing and joins no manager.

#include <array>

#include "host/ads/adapters/AdapterMakers.h"
#include "host/ads/adapters/NetworkAdapter.h"
#include "host/ads/adapters/NetworkIds.h"

namespace host {

namespace {

constexpr std::array<std::string_view, 5> AD_EVENTS = {"AD_RECEIVED", "AD_FAILED", "AD_OPENED", "AD_CLOSED",
                                                       "LEAVE_APPLICATION"};

class GameHouseAd : public NetworkAdapter {
public:
    explicit GameHouseAd(const AdParts& parts) : NetworkAdapter(parts, NetworkIds::GAMEHOUSE, "gamehouse")
    {
        if (!kit().supported()) {
            return;
        }
        kit().call("create", {setting("gho")});
        for (const auto event : AD_EVENTS) {
            kit().on(std::string(event),
                     [this, event](const std::string&) { debug("gamehouse onAdEvent:" + std::string(event)); });
        }
        kit().call("beginRequestingInterstitialAds");
        joinInterstitials();
    }

    void showAd(std::string_view location) override
    {
        NetworkAdapter::showAd(location);
        const auto answer = kit().call("presentInterstitialAd", {"interstitial"});
        const auto result = answer.is_string() ? answer.get<std::string>() : std::string("Failed");
        debug("Show AdResult from gamehouse Adapter:" + result);
        if (result == "Presented") {
            debug("Ad displayed!");
            return;
        }
        debug("Ad failed for:" + name());
        backup();
    }
};

}  // namespace

std::unique_ptr<AdNetworkBase> makeGameHouseAd(const AdParts& parts)
{
    return std::make_unique<GameHouseAd>(parts);
}

}  // namespace host
