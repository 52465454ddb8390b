#pragma once
/// The publisher family's mediation managers on a scripted stand-in of the extension: the calls that reach it,
/// the reports it sends, the words the game hears and the events tracked.

#include <optional>
#include <string>
#include <vector>

#include "host/ads/adquill/InterstitialAdManagerAdquill.h"
#include "host/ads/adquill/RewardAdManagerAdquill.h"
#include "host/services/gameservices/KitFixture.h"

namespace host::testing {

class RecordingTracking : public ITrackingManager {
public:
    void trackCustomEvent(std::string_view name) override { events.emplace_back(name); }
    void trackCustomEventWithParams(std::string_view, const bridge::Value&) override {}
    void endSession() override {}
    bool has(std::string_view name) const { return std::find(events.begin(), events.end(), name) != events.end(); }

    std::vector<std::string> events;
};

class AdquillFixture : public KitFixture {
protected:
    AdquillFixture() { useKits({Adquill::EXTENSION_ID}); }

    runtime::ExtensionStandIn& extension() { return kit(0); }

    /// Both managers, the rewarded one set up from `ombra`; `withRewards` false leaves it out.
    void makeManagers(const std::string& ombra = "", bool withRewards = true)
    {
        settings = settingsOf({{"ombra", ombra}});
        interstitials = std::make_unique<InterstitialAdManagerAdquill>(Adquill::make(*bridge), log, notify());
        if (withRewards) {
            rewards = std::make_unique<RewardAdManagerAdquill>(*settings, *interstitials, tracking, log, notify());
        }
        seen = extension().calls().size();
    }

    /// The extension reports `code`, and the report arrives.
    void report(std::string_view code, std::string_view level = "")
    {
        extension().queueStatus(std::string(code), std::string(level));
        poll();
    }

    /// The calls that reached the extension since the last look, each as its name and its arguments.
    std::vector<std::string> newCalls()
    {
        std::vector<std::string> made;
        const auto& calls = extension().calls();
        for (; seen < calls.size(); ++seen) {
            made.push_back(calls[seen].function + " " + runtime::ExtensionValue(calls[seen].args).dump());
        }
        return made;
    }

    std::function<void(std::string_view)> notify()
    {
        return [this](std::string_view word) { words.emplace_back(word); };
    }

    std::optional<ALSettings> settings;
    RecordingTracking tracking;
    std::unique_ptr<InterstitialAdManagerAdquill> interstitials;
    std::unique_ptr<RewardAdManagerAdquill> rewards;
    std::vector<std::string> words;
    std::size_t seen = 0;
};

}  // namespace host::testing
