// Vungle's interstitials and rewarded videos. A rewarded video counts when more than nine tenths of it were
// watched; the kit's "viewed" event after an interstitial reports nothing.

#include <cmath>

#include "host/ads/adapters/AdapterMakers.h"
#include "host/ads/adapters/NetworkAdapter.h"
#include "host/ads/adapters/NetworkIds.h"

namespace host {

namespace {

// The share has to be exceeded, not just reached: 27 of 30 seconds is exactly 0.9 and fails, while
// 28 of 30 is about 0.93 and passes.
constexpr double REWARDED_SHARE = 0.9;

// Writes whole values without decimals for the log, 15 as "15" but 7.5 as "7.500000". The test for
// finite values comes first because infinity equals its own floor, and turning it into an integer
// is undefined.
std::string number(double value)
{
    return std::isfinite(value) && value == std::floor(value) ? std::to_string(static_cast<long long>(value))
                                                              : std::to_string(value);
}

// Both kinds of advert end with the same AD_VIEWED event, so showingRewardedVideo_ has to record
// beforehand which kind was started.
class VungleAd : public NetworkAdapter {
public:
    explicit VungleAd(const AdParts& parts) : NetworkAdapter(parts, NetworkIds::VUNGLE, "vungle")
    {
        // Without support just the calls to the kit are left out; the listeners are still set and
        // the adapter still joins both lists, where its availability is asked before each show.
        if (kit().supported()) {
            const auto appId = setting("vun");
            debug("Vungle Initialized:" + appId);
            kit().call("create", {runtime::ExtensionValue::array({appId})});
            kit().call("setIncentivizedBackButtonEnabled", {true});
        } else {
            debug("Vungle is not supported; its extension is likely missing.");
        }
        supportsRewardedVideo = true;
        kit().on("AD_STARTED", [this](const std::string&) { debug("Vungle onAdStarted"); });
        // This event is logged and nothing more; the outcome of a rewarded video is settled by
        // AD_VIEWED.
        kit().on("AD_FINISHED", [this](const std::string& level) {
            const auto fields = NetworkKit::fields(level);
            debug("Vungle on Ad Finished:" +
                  (fields.contains("productSheet") ? fields["productSheet"].dump() : "false"));
        });
        kit().on("AD_VIEWED", [this](const std::string& level) { viewed(NetworkKit::fields(level)); });
        joinInterstitials();
        joinRewards();
    }

    void showAd(std::string_view location) override
    {
        NetworkAdapter::showAd(location);
        displayVungleAd();
    }

    void displayVungleAd()
    {
        // Lowered before anything is shown, so the AD_VIEWED of an interstitial is not judged as a
        // rewarded video.
        showingRewardedVideo_ = false;
        presentOrBackup(available(), "No Ad available from Vungle.  Showing backup.", [this] {
            debug("Displaying interstitial ad...");
            kit().call("displayAd");
        });
    }

    // Asks the kit afresh each time, with the same question that serves for interstitials, and
    // ignores the location details it is given.
    bool isRewardedVideoAvailable(std::string_view, std::string_view, std::string_view, std::string_view) override
    {
        const bool ready = available();
        debug(std::string("Vungle isRewardVideoAvailable:") + (ready ? "true" : "false"));
        return ready;
    }

    void showRewardedVideo() override
    {
        showingRewardedVideo_ = true;
        const bool ready = available();
        // With no video to start, the mark is taken back, or the next AD_VIEWED would be counted
        // as the end of a rewarded video.
        if (!ready) {
            showingRewardedVideo_ = false;
        }
        startOrFail(ready, "No rewarded videos are available.", [this] {
            debug("Calling rewarded vungle video");
            kit().call("displayIncentivizedAd", {"", true});
        });
    }

private:
    bool available() const { return kit().ask("isAdAvailable"); }

    // Judges a rewarded video by the seconds the kit reports; after an interstitial it logs one
    // line and stops.
    void viewed(const runtime::ExtensionValue& fields)
    {
        debug(std::string("Vungle Ad Complete.  Was it rewarded:") + (showingRewardedVideo_ ? "true" : "false"));
        if (!showingRewardedVideo_) {
            return;
        }
        // Cleared before the result is reported, so a new video started from within that report
        // can set it again without losing it here.
        showingRewardedVideo_ = false;
        // A missing number counts as 0, so a report without "watched" but with a length gives a
        // share of 0 and fails.
        const double watched = fields.value("watched", 0.0);
        const double length = fields.value("length", 0.0);
        debug("Calculating Length");
        debug("Watched:" + number(watched));
        debug("Length:" + number(length));
        debug("watched" + number(watched) + " of " + number(length) + " second video.");
        // Nothing watched of nothing is no number, and no reward.
        const double ratio = watched / length;
        if (ratio > REWARDED_SHARE) {
            debug("reward success");
            videoSucceeded();
        } else {
            debug("reward fail");
            videoFailed();
        }
    }

    bool showingRewardedVideo_ = false;
};

}  // namespace

std::unique_ptr<AdNetworkBase> makeVungleAd(const AdParts& parts)
{
    return std::make_unique<VungleAd>(parts);
}

}  // namespace host
