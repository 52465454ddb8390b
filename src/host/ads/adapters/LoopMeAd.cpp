// LoopMe's interstitial, loaded once at start: a request finds it ready and shows it, or asks for a backup at
// once. It carries the Appnext adapter's name, so weights, failures and tracking for "appnext" reach it too.

#include <array>
#include <utility>

#include "host/ads/adapters/AdapterMakers.h"
#include "host/ads/adapters/NetworkAdapter.h"
#include "host/ads/adapters/NetworkIds.h"

namespace host {

namespace {

// The trailing blanks belong to the lines.
constexpr std::array<std::pair<std::string_view, std::string_view>, 9> EVENT_LINES = {{
    {"onLoopMeInterstitialLoadSuccess", "LoopMe - load success "},
    {"onLoopMeInterstitialLoadFail", "LoopMe - load fail "},
    {"onLoopMeInterstitialShow", "LoopMe - show ad "},
    {"onLoopMeInterstitialHide", "LoopMe - hide ad"},
    {"onLoopMeInterstitialLeaveApp", "LoopMe - leave app "},
    {"onLoopMeInterstitialClicked", "LoopMe - ad clicked"},
    {"onLoopMeExitYesClicked", "LoopMe - exit yes "},
    {"onLoopMeExitNoClicked", "LoopMe - exit no"},
    {"onLoopMeInterstitialExpired", "LoopMe - ad expired"},
}};

class LoopMeAd : public NetworkAdapter {
public:
    explicit LoopMeAd(const AdParts& parts) : NetworkAdapter(parts, NetworkIds::LOOPME, std::nullopt)
    {
        networkName = "appnext";
        const auto appKey = setting("loo");
        kit().require();
        debug("Starting LoopMe Instance with app key:" + hideKey(appKey));
        kit().call("createInstance", {appKey});
        kit().call("load");
        for (const auto& [event, line] : EVENT_LINES) {
            kit().on(std::string(event), [this, shown = line](const std::string&) { debug(shown); });
        }
        joinInterstitials();
    }

    void showAd(std::string_view location) override
    {
        presentOrBackup(kit().ask("isReady"), "LoopMe - ad is not ready.  Showing backup.", [this, location] {
            debug("LoopMe - ad is ready.  Showing it.");
            kit().call("show");
            NetworkAdapter::showAd(location);
        });
    }
};

}  // namespace

std::unique_ptr<AdNetworkBase> makeLoopMeAd(const AdParts& parts)
{
    return std::make_unique<LoopMeAd>(parts);
}

}  // namespace host
