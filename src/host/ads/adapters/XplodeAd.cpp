// Xplode's promotions: its interstitial is the promotion of the breakpoint "intersitial" (spelled so), and it
// is the one network with a page of more games. It never asks for a backup. The kit's word that it has started
// comes as a status event.

#include "host/ads/adapters/AdapterMakers.h"
#include "host/ads/adapters/NetworkAdapter.h"
#include "host/ads/adapters/NetworkIds.h"

namespace host {

namespace {

constexpr std::string_view INIT_COMPLETE = "initComplete";

class XplodeAd : public NetworkAdapter {
public:
    explicit XplodeAd(const AdParts& parts) : NetworkAdapter(parts, NetworkIds::XPLODE, std::nullopt)
    {
        networkName = "xplode";
        const auto appHandle = subSetting("xpl", "appHandle");
        const auto appSecret = subSetting("xpl", "appSecret");
        hideKey(appSecret);
        kit().require();
        debug("Starting Xplode instance with appHandle:" + appHandle);
        kit().on(std::string(INIT_COMPLETE), [this](const std::string&) { debug("Xplode is init complete."); });
        kit().call("initialize", {appHandle, appSecret});
        joinInterstitials();
    }

    void showAd(std::string_view location) override
    {
        debug("Xplode showAd location:" + std::string(location));
        kit().call("presentPromotion", {"intersitial"});
    }

    bool isSupportsMoreGames() override
    {
        debug("Xplode supports more games.");
        return true;
    }

    void showMoreGames() override
    {
        debug("Xplode presents more games.");
        kit().call("presentPromotion", {"moregames"});
    }
};

}  // namespace

std::unique_ptr<AdNetworkBase> makeXplodeAd(const AdParts& parts)
{
    return std::make_unique<XplodeAd>(parts);
}

}  // namespace host
