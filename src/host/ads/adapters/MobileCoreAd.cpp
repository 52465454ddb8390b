// MobileCore's offer wall as the interstitial, and its stickee: shown at the end of a game and hidden at any
// other state while it shows. A status whose level is an offer-wall error asks for a backup. The kit writes
// its own debug output only when the host's log is let out.

#include "host/ads/adapters/AdapterMakers.h"
#include "host/ads/adapters/NetworkAdapter.h"
#include "host/ads/adapters/NetworkIds.h"
#include "host/core/ALSettings.h"

namespace host {

namespace {

constexpr int LOG_LEVEL_DEBUG = 0;
constexpr int LOG_LEVEL_NONE = 3;
constexpr int ALL_AD_UNITS = 10;
/// The build value that holds the developer key.
constexpr std::string_view DEVELOPER_KEY = "mobileCoreDeveloperKey";

class MobileCoreAd : public NetworkAdapter {
public:
    explicit MobileCoreAd(const AdParts& parts) : NetworkAdapter(parts, NetworkIds::MOBILECORE, "mobilecore")
    {
        if (stickeez()) {
            debug("MobileCore with stickeez");
        }
        const auto developerKey = buildValue(DEVELOPER_KEY);
        hideKey(developerKey);
        kit().require();
        kit().call("init", {developerKey, kitDebugLogging() ? LOG_LEVEL_DEBUG : LOG_LEVEL_NONE, ALL_AD_UNITS});
        kit().onAny([this](const std::string& type, const std::string& level) { status(type, level); });
        joinInterstitials();
    }

    void showAd(std::string_view location) override
    {
        NetworkAdapter::showAd(location);
        kit().call("showOfferwall");
    }

    void receiveGameState(std::string_view gameState) override
    {
        if (stickeez()) {
            debug("Stickeez is enabled, checking game state");
        }
        if (gameState == "game_end") {
            debug("Showing stickee");
            kit().call("showStickee");
            return;
        }
        debug("Checking for visible stickeze");
        if (kit().ask("isStickeeShowing")) {
            debug("Hiding the Stickeez");
            kit().call("hideStickee");
        }
    }

private:
    bool stickeez() const { return settings().is("mco", "both") || settings().is("mco", "stickeez"); }

    void status(const std::string& type, const std::string& level)
    {
        debug("Mobilecore Status:" + type);
        debug("Mobilecore Status:" + level);
        if (level == "OFFERWALL_SHOW_ERROR") {
            debug("Mobilecore failed.  Showing backup.");
            backup();
        }
    }
};

}  // namespace

std::unique_ptr<AdNetworkBase> makeMobileCoreAd(const AdParts& parts)
{
    return std::make_unique<MobileCoreAd>(parts);
}

}  // namespace host
