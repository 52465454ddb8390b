// HyprMX's rewarded offers. It waits for the advertising id before it starts the kit and joins the manager,
// then polls for offers: again 120 s after a miss or an error, 600 s after an offer became ready, and after
// every offer that ends. The native side reports the end of an offer by invoking the app, which reaches us
// through the extension.

#include <array>
#include <memory>

#include "host/ads/adapters/AdapterMakers.h"
#include "host/ads/adapters/AdvertisingId.h"
#include "host/ads/adapters/NetworkAdapter.h"
#include "host/ads/adapters/RetryTimer.h"
#include "host/services/HyprMXExtension.h"

namespace host {

namespace {

constexpr double RETRY_MS = 120000;
constexpr double LONG_RETRY_MS = 600000;

class HyprMX : public NetworkAdapter {
public:
    // Construction goes only as far as asking for the advertising id. The kit's init, the
    // listeners, the timers and the joining all wait for start(), so the manager does not have
    // this adapter until an id has been answered.
    explicit HyprMX(const AdParts& parts)
        : NetworkAdapter(parts, HyprMXExtension::EXTENSION_ID, std::nullopt), log_(parts.display.log)
    {
        debug("Creating HyprMX Manager");
        auto* native = kit().extension();
        // The pointer is dereferenced just below, so a missing extension has to stop the
        // construction here.
        if (!native) {
            throw runtime::ExtensionError("the HyprMX extension is missing");
        }
        extension_ = runtime::make<HyprMXExtension>(extensions(), *native, log_);
        distributorId_ = subSetting("hyp", "distributorId");
        propertyId_ = subSetting("hyp", "propertyId");
        networkName = "hyprmx";
        debug("HyprMX Manager - get the Ad Id");
        advertisingId_ = std::make_unique<AdvertisingId>(
            extensions(), "HyprMX Manager", [this](std::string_view line) { debug(line); },
            [this](std::string_view id) { hideDeviceId(id); }, [this](const std::string& userId) { start(userId); });
        advertisingId_->load();
    }

    bool isRewardedVideoAvailable(std::string_view, std::string_view, std::string_view, std::string_view) override
    {
        debug(std::string("HyprMX isRewardVideoAvailable: ") + (rewardReady_ ? "true" : "false"));
        return rewardReady_;
    }

    // rewardReady_ is left set while the offer runs; the poll() after its end clears it.
    void showRewardedVideo() override
    {
        if (!rewardReady_) {
            track("showAttemptFail-");
        }
        startOrFail(rewardReady_, "HyprMX reward video not available", [this] {
            track("showingRewardVideo-");
            extension_->show();
        });
    }

    void pause() override
    {
        // The timer is made in start(), so a pause before the id arrives finds none and does
        // nothing.
        if (retry_) {
            retry_->stop();
        }
    }

    void resume() override
    {
        // Starts the short timer even if it was not running before the pause, so a fresh poll
        // follows a return to the app.
        if (retry_) {
            retry_->start();
        }
    }

private:
    // The order matters: the user id is set before init, the listeners are in place before the
    // first prepare(), and both timers exist before poll(), because the handlers use them without
    // a null check.
    void start(const std::string& userId)
    {
        extension_->overrideUserId(userId);
        extension_->init(distributorId_, propertyId_);
        listen(HyprMXExtension::EVENT_OFFER_AVAILABLE, [this] {
            track("onOffersAvailable-");
            debug("onOffersAvailable-" + name());
            rewardReady_ = true;
            // An offer that is ready but unused is checked again later. Ready at 0 s, it is polled
            // again at 600 s; if that poll misses at once, the next one comes at about 720 s.
            longRetry_->start();
        });
        listen(HyprMXExtension::EVENT_NO_OFFERS_AVAILABLE, [this] { missed("onNoOffersAvailable-"); });
        listen(HyprMXExtension::EVENT_ERROR, [this] { missed("onError-"); });
        listen(HyprMXExtension::EVENT_OFFER_COMPLETED, [this] {
            track("rewardComplete-");
            debug("HyprMX: Reward successfully completed!");
            videoSucceeded();
            poll();
        });
        // Three ways an offer ends without a reward share one handler. Each copies its own event
        // word, which goes into the tracked event and the log.
        for (const auto failure : {HyprMXExtension::EVENT_NO_CONTENT_AVAILABLE, HyprMXExtension::EVENT_OFFER_CANCELLED,
                                   HyprMXExtension::EVENT_USER_OPTED_OUT}) {
            listen(failure, [this, failure] {
                trackEvent("rewardFail-" + name() + "-" + std::string(failure));
                debug("HyprMX: Reward Failed: " + std::string(failure));
                videoFailed();
                poll();
            });
        }
        debug("HyprMX Configure complete.  Using d: " + distributorId_ + " p: " + propertyId_);
        supportsRewardedVideo = true;
        joinRewards();
        retry_ = std::make_unique<RetryTimer>(delays(), RETRY_MS, true, [this] { recheck(); });
        longRetry_ = std::make_unique<RetryTimer>(delays(), LONG_RETRY_MS, true, [this] { recheck(); });
        track("startupCheck-");
        poll();
        debug("HyprMX Manager - init complete");
    }

    void listen(std::string_view word, std::function<void()> handler)
    {
        extension_->listen(word, owner(), [handler = std::move(handler)] { handler(); });
    }

    // Shared by "no offers" and errors: the prefix tells them apart in tracking and log, and the
    // short timer brings the next poll.
    void missed(std::string_view prefix)
    {
        track(prefix);
        debug(std::string(prefix) + name());
        rewardReady_ = false;
        retry_->start();
    }

    void recheck()
    {
        // Either timer may have fired. Both are stopped so that the other does not cause a second
        // poll soon after; the answer to this poll starts the one that fits.
        retry_->stop();
        longRetry_->stop();
        track("recheckFromTimer-");
        debug("recheckFromTimer-" + name());
        poll();
    }

    void poll()
    {
        track("pollRewardReady-");
        debug("pollRewardReady-" + name());
        // Cleared before asking, so the game is told that no video is available until
        // EVENT_OFFER_AVAILABLE answers this poll.
        rewardReady_ = false;
        extension_->prepare();
    }

    ServiceLog log_;
    runtime::Ref<HyprMXExtension> extension_;
    std::unique_ptr<AdvertisingId> advertisingId_;
    std::string distributorId_;
    std::string propertyId_;
    bool rewardReady_ = false;
    // Both timers stay null until start() has run.
    std::unique_ptr<RetryTimer> retry_;
    std::unique_ptr<RetryTimer> longRetry_;
};

}  // namespace

std::unique_ptr<AdNetworkBase> makeHyprMX(const AdParts& parts)
{
    return std::make_unique<HyprMX>(parts);
}

}  // namespace host
