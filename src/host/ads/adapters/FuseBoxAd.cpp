// Fuse's interstitials, behind two guards: until the session has started every request goes straight to a
// backup, and since the kit reports one "not available" twice (its answer and a status code), only the first of
// the two asks for a backup while a request is open.
//
// The kit's answer to an availability check, and its word that a shown interstitial closed, come as status
// events of their own.

#include "host/ads/adapters/AdapterMakers.h"
#include "host/ads/adapters/NetworkAdapter.h"
#include "host/ads/adapters/NetworkIds.h"

namespace host {

namespace {

constexpr std::string_view AVAILABILITY_ANSWER = "AdAvailabilityAnswer";
constexpr std::string_view SHOW_COMPLETED = "AdDisplayCompleted";

class FuseBoxAd : public NetworkAdapter {
public:
    explicit FuseBoxAd(const AdParts& parts) : NetworkAdapter(parts, NetworkIds::FUSE, "fusebox")
    {
        const auto appKey = setting("fus");
        kit().require();
        debug("Fusebox created with key:" + hideKey(appKey));
        kit().call("startSession", {appKey});
        kit().on("SessionStartReceived", [this](const std::string&) {
            debug("Fuxebox session start. Setting isReady to true.");
            isReady_ = true;
        });
        kit().on("AppConfigurationReceived",
                 [this](const std::string&) { debug("Fusebox App Configuration Received"); });
        kit().on("DidCloseInterstitial", [this](const std::string&) { debug("Fusebox did close intersitial"); });
        kit().on("AdAvailabilityRequestError", [this](const std::string&) { debug("Fusebox Ad error"); });
        kit().on("AdAvailabilityRequestAdAvialable", [this](const std::string&) { debug("Fusebox Ad Available"); });
        kit().on("AdAvailabilityRequestAdNotAvialable", [this](const std::string&) {
            debug("Fusebox not available");
            checkCallingBackupAd();
        });
        kit().on("LOGGING", [this](const std::string& level) { debug("Fusebox log:" + level); });
        kit().on(std::string(AVAILABILITY_ANSWER), [this](const std::string& level) { answered(level); });
        kit().on(std::string(SHOW_COMPLETED), [this](const std::string&) { debug("Fusebox completed."); });
        joinInterstitials();
    }

    void showAd(std::string_view /*location*/) override
    {
        if (!isReady_) {
            debug("Fusebox, hasn't been initialized yet. Showing backup ad.");
            backup();
            return;
        }
        adRequested_ = true;
        debug("Fuse, showAd(), checking if one is available.");
        kit().call("checkAdAvailable");
    }

private:
    void answered(const std::string& level)
    {
        const auto answer = NetworkKit::fields(level);
        const bool available = answer.value("available", false);
        const int error = answer.value("error", -1);
        if (available && error == 0) {
            debug("Fusebox is availble, showing it.");
            NetworkAdapter::showAd("fuseCallBack");
            kit().call("showAd");
            return;
        }
        debug("Fusebox is not available. Error:" + std::to_string(error));
        checkCallingBackupAd();
    }

    void checkCallingBackupAd()
    {
        debug("Fusebox, check calling backup.");
        if (!adRequested_) {
            debug("Fusebox, An ad was not requested so we don't to a backup");
            return;
        }
        adRequested_ = false;
        debug("Fusebox, calling backup ad.");
        backup();
    }

    bool isReady_ = false;
    bool adRequested_ = false;
};

}  // namespace

std::unique_ptr<AdNetworkBase> makeFuseBoxAd(const AdParts& parts)
{
    return std::make_unique<FuseBoxAd>(parts);
}

}  // namespace host
