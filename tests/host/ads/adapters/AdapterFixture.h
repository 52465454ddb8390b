#pragma once
/// The adapters on their own: managers that write down what they are told, the networks' extensions as
/// stand-ins a test scripts, host settings and build values as a descriptor gives them, and the services'
/// log, tracking and hooks kept for a look.

#include <string>
#include <vector>

#include "host/ads/AdParts.h"
#include "host/core/ALSettings.h"
#include "host/core/DebugLog.h"
#include "host/core/DeviceExtensions.h"
#include "host/core/FileStorage.h"
#include "host/core/GameConfig.h"
#include "host/core/RecordingPlatform.h"
#include "host/services/gameservices/KitFixture.h"
#include "runtime/net/HttpClient.h"
#include "runtime/storage/NamedStores.h"
#include "runtime/time/Random.h"
#include "runtime/time/Scheduler.h"

namespace host::testing {

/// What the managers and the hooks were told, in order: "showBackupAd", "videoSuccess", "videoFail",
/// "game:" and a word, "overlays:" and a location.
using Reports = std::vector<std::string>;

class RecordingInterstitials : public IInterstitialAdManager {
public:
    explicit RecordingInterstitials(Reports& reports) : reports_(reports) {}
    void includeAdProvider(AdNetworkBase& adProvider) override { joined.push_back(&adProvider); }
    void showAd(std::string_view, bool) override {}
    void receiveGameState(std::string_view) override {}
    void gameEnd() override {}
    void showBackupAd() override { reports_.emplace_back("showBackupAd"); }
    std::vector<const AdNetworkBase*> joined;

private:
    Reports& reports_;
};

class RecordingRewards : public NoRewardedVideos {
public:
    explicit RecordingRewards(Reports& reports) : reports_(reports) {}
    void includeAdProvider(AdNetworkBase& adProvider) override { joined.push_back(&adProvider); }
    void videoSuccess() override { reports_.emplace_back("videoSuccess"); }
    void videoFail() override { reports_.emplace_back("videoFail"); }
    std::vector<const AdNetworkBase*> joined;

private:
    Reports& reports_;
};

class RecordingTracking : public ITrackingManager {
public:
    void trackCustomEvent(std::string_view name) override { events.emplace_back(name); }
    void trackCustomEventWithParams(std::string_view, const bridge::Value&) override {}
    void endSession() override {}
    std::vector<std::string> events;
};

class AdapterFixture : public KitFixture {
protected:
    AdapterFixture()
    {
        hooks.notifyGame = [this](std::string_view word) { reports.push_back("game:" + std::string(word)); };
        hooks.checkOverlays = [this](std::string_view where) { reports.push_back("overlays:" + std::string(where)); };
    }

    /// Settings and build values as a descriptor with these gives them.
    void configure(const std::vector<std::pair<std::string, std::string>>& hostSettings,
                   const std::vector<std::pair<std::string, std::string>>& buildValues = {})
    {
        settings = settingsOf(hostSettings);
        for (const auto& [name, value] : buildValues) {
            settings.setBuildValue(name, value);
        }
    }

    ServiceSetup setup()
    {
        return {settings, config,      debugLog, platform,       deviceExtensions, delays,
                files,    orientation, nullptr,  &interstitials, &rewards};
    }
    AdParts adParts(ServiceSetup& made) { return {made, *bridge, tracking, parts(), runtime}; }
    /// Every call the kits heard, as "function" and the arguments in JSON, kit by kit.
    std::vector<std::string> callsOf(std::size_t index) const
    {
        std::vector<std::string> made;
        for (const auto& call : kits.at(index)->calls()) {
            made.push_back(call.function + " " + runtime::ExtensionValue(call.args).dump());
        }
        return made;
    }

    Reports reports;
    RecordingInterstitials interstitials{reports};
    RecordingRewards rewards{reports};
    RecordingTracking tracking;
    ALSettings settings;
    GameConfig config;
    RecordingPlatform platform;
    DeviceExtensions deviceExtensions{platform};
    DebugLog debugLog{platform, deviceExtensions};
    FileStorage files{"/nonexistent-storage"};
    std::string orientation = "landscape";
    runtime::HttpClient http;
    runtime::Scheduler scheduler;
    runtime::Random random{3};
    runtime::NamedStores stores{"/nonexistent-storage/stores"};
    ServiceRuntime runtime{http,
                           [this]() -> runtime::ExtensionBridge& { return *bridge; },
                           stores,
                           package,
                           scheduler,
                           random,
                           *stage,
                           hubFonts(),
                           [] { return 0.0; }};
};

}  // namespace host::testing
