// AdMob's interstitials: each request loads one and shows it once loaded; a failure to receive one is tracked
// with the network's reason and asks for a backup. Without support on the device it still joins the manager,
// and then hands every request on to a backup.

#include "host/ads/adapters/AdapterMakers.h"
#include "host/ads/adapters/NetworkAdapter.h"
#include "host/ads/adapters/NetworkIds.h"

namespace host {

namespace {

class AdMobAd : public NetworkAdapter {
public:
    explicit AdMobAd(const AdParts& parts) : NetworkAdapter(parts, NetworkIds::ADMOB, "admob")
    {
        const auto unitId = setting("adm");
        supported_ = kit().supported();
        if (supported_) {
            kit().call("init", {unitId});
            debug("admob v4.3.0 Initialized!");
            debug("with id:" + unitId);
        } else {
            debug("admob is not supported.");
        }
        kit().on("FAILED_TO_RECEIVE_AD", [this](const std::string& reason) { failed(reason); });
        kit().on("RECEIVED_AD", [this](const std::string&) { debug("Received ad."); });
        kit().on("SCREEN_PRESENTED", [this](const std::string&) { debug("Screen Presented."); });
        kit().on("SCREEN_DISMISSED", [this](const std::string&) { debug("Screen Dismissed."); });
        kit().on("LEAVE_APPLICATION", [this](const std::string&) { debug("Leave Application."); });
        joinInterstitials();
    }

    void showAd(std::string_view /*location*/) override
    {
        // A kit that is not there would leave the request without an advert and without a backup.
        presentOrBackup(supported_, "admob is not supported.", [this] {
            debug("Calling admob intersitial.");
            kit().call("loadInterstitial", {setting("adm"), true});
        });
    }

private:
    void failed(const std::string& reason)
    {
        debug("ERROR receiving ad, reason: '" + reason + "'");
        track("adFailed-");
        trackEvent("adFailed-" + name() + "-" + reason);
        backup();
    }

    bool supported_ = false;
};

}  // namespace

std::unique_ptr<AdNetworkBase> makeAdMobAd(const AdParts& parts)
{
    return std::make_unique<AdMobAd>(parts);
}

}  // namespace host
