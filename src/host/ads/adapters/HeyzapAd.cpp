// Heyzap's interstitials: shown on request without a tag; an advert that fails to show asks for a backup.

#include "host/ads/adapters/AdapterMakers.h"
#include "host/ads/adapters/NetworkAdapter.h"
#include "host/ads/adapters/NetworkIds.h"

namespace host {

namespace {

class HeyzapAd : public NetworkAdapter {
public:
    // The log line carries what hideKey returns and not publisherKey itself. The kit is started
    // before the handlers are added, and the adapter joins the interstitials last.
    explicit HeyzapAd(const AdParts& parts) : NetworkAdapter(parts, NetworkIds::HEYZAP, "heyzap")
    {
        const auto publisherKey = setting("zap");
        debug("Trying to start Heyzap instance with publisherKey:" + hideKey(publisherKey));
        kit().require();
        kit().call("start", {publisherKey});
        debug("Heyzap Instance created succesfully");
        debug("Setting up Heyzap Events");
        // Only "failed" leads to a backup; "fetch_failed" is logged and changes nothing.
        kit().on("failed", [this](const std::string&) {
            debug("Heyzap Ad Failed");
            backup();
        });
        kit().on("fetch_failed", [this](const std::string&) { debug("Heyzap Fetch Failed"); });
        joinInterstitials();
    }

    // The kit is asked to show first and the base class is told afterwards. "completed" in the log
    // means that the call returned, not that an advert appeared: a failure is reported by the
    // "failed" event.
    void showAd(std::string_view location) override
    {
        debug("Heyzap showAd()");
        kit().call("show");
        debug("Heyzap showAd() completed");
        NetworkAdapter::showAd(location);
    }
};

}  // namespace

std::unique_ptr<AdNetworkBase> makeHeyzapAd(const AdParts& parts)
{
    return std::make_unique<HeyzapAd>(parts);
}

}  // namespace host
