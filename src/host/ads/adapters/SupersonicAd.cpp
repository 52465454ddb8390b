// Supersonic's rewarded videos. It waits for the advertising id before it starts the kit and joins the manager,
// and follows the readiness the kit reports, without polling. A credited video succeeds at the credit; one that
// closes without a credit fails at its close.

#include <memory>

#include "host/ads/adapters/AdapterMakers.h"
#include "host/ads/adapters/AdvertisingId.h"
#include "host/ads/adapters/NetworkAdapter.h"
#include "host/ads/adapters/NetworkIds.h"

namespace host {

namespace {

// Readiness lives in rewardReady_, which the kit's events alone change: a successful start with
// offers raises it, a failed start or the lack of offers lowers it. Showing a video leaves it as
// it is. bCompleted_ links a credit to the close that follows it.
class SupersonicAd : public NetworkAdapter {
public:
    explicit SupersonicAd(const AdParts& parts) : NetworkAdapter(parts, NetworkIds::SUPERSONIC, std::nullopt)
    {
        debug("Creating Supersonic Manager");
        networkName = "supersonic";
        kit().require();
        kit().call("Init");
        applicationKey_ = subSetting("ssa", "applicationKey");
        // Read as the settings give them; the kit's own currency settings serve.
        currencyCount_ = subSetting("ssa", "currencyCount");
        currencyType_ = subSetting("ssa", "currencyType");
        debug("Supersonic Manager(" + hideKey(applicationKey_) + ") - get the Ad Id");
        // The last of these callbacks is what carries on with start(); until it runs, the adapter
        // has not joined the rewarded networks and rewardReady_ stays false.
        advertisingId_ = std::make_unique<AdvertisingId>(
            extensions(), "Supersonic Manager", [this](std::string_view line) { debug(line); },
            [this](std::string_view id) { hideDeviceId(id); }, [this](const std::string& userId) { start(userId); });
        // Loading is a step of its own, so advertisingId_ is already set should the id arrive
        // during this very call.
        advertisingId_->load();
    }

    bool isRewardedVideoAvailable(std::string_view, std::string_view, std::string_view, std::string_view) override
    {
        return rewardReady_;
    }

    // An attempt without a ready video is tracked first, then startOrFail gets the same readiness
    // along with the message for the failure and the step that starts the kit's video.
    void showRewardedVideo() override
    {
        if (!rewardReady_) {
            track("showAttemptFail-");
        }
        startOrFail(rewardReady_, "showAttemptFail-" + name(), [this] {
            track("showingRewardVideo-");
            kit().call("showRewardedVideo");
        });
    }

private:
    // Second half of the setup, run with the advertising id as the user id that the kit is started
    // with.
    void start(const std::string& userId)
    {
        userId_ = userId;
        debug("Supersonic Init - " + hideKey(applicationKey_) + " / " + userId_);
        kit().call("initRewardedVideo", {applicationKey_, userId_});
        kit().on("onRVInitSuccess", [this](const std::string& level) { initialised(level); });
        kit().on("onRVInitFail", [this](const std::string& message) {
            track("onError-");
            debug("onError-" + name());
            trackEvent("errorDetails-" + message);
            debug("errorDetails-" + message);
            rewardReady_ = false;
        });
        kit().on("onRVNoMoreOffers", [this](const std::string&) { noOffers(); });
        // The credit reports the success at once and leaves a mark, so that the close after it is
        // not taken for a failure.
        kit().on("onRVAdCredited", [this](const std::string& message) {
            track("rewardComplete-");
            debug("rewardComplete-" + name() + " (" + message + ")");
            videoSucceeded();
            bCompleted_ = true;
        });
        kit().on("onRVDidClose", [this](const std::string&) { closed(); });
        supportsRewardedVideo = true;
        joinRewards();
    }

    // The level is the number of offers as text: "1" makes the network ready, "0" does not.
    void initialised(const std::string& level)
    {
        // Parsing is told not to throw, so a text that is no number ends up as a count of 0 and is
        // treated as no offers.
        const auto units = runtime::ExtensionValue::parse(level, nullptr, false);
        const int count = units.is_number() ? units.get<int>() : 0;
        if (count <= 0) {
            noOffers();
            return;
        }
        track("onOffersAvailable-");
        debug("onOffersAvailable-" + name());
        debug("offerCount-" + std::to_string(count));
        rewardReady_ = true;
    }

    void noOffers()
    {
        track("onNoOffersAvailable-");
        debug("onNoOffersAvailable-" + name());
        rewardReady_ = false;
    }

    // After a credit the close just clears the mark, ready for the next video. Without the mark
    // the player left early, and the close is the one event that tells the manager so.
    void closed()
    {
        if (bCompleted_) {
            bCompleted_ = false;
            return;
        }
        track("rewardFail-");
        debug("rewardFail-" + name());
        videoFailed();
    }

    // Kept as a member because the id may arrive after the constructor has returned.
    std::unique_ptr<AdvertisingId> advertisingId_;
    std::string applicationKey_;
    std::string currencyCount_;
    std::string currencyType_;
    std::string userId_;
    bool rewardReady_ = false;
    // True from a credit until the close that follows it.
    bool bCompleted_ = false;
};

}  // namespace

std::unique_ptr<AdNetworkBase> makeSupersonicAd(const AdParts& parts)
{
    return std::make_unique<SupersonicAd>(parts);
}

}  // namespace host
