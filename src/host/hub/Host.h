#pragma once
/// What there is one of in a run of the host: the machine's seams handed in by the app, the settings and
/// configuration, the distribution context, the debug log, and the services and ad managers that start-up
/// creates. Every host part is handed the one `Host` it belongs to, so two apps can run in one process.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "bridge/EntryRegistry.h"
#include "host/core/ALSettings.h"
#include "host/core/AppContext.h"
#include "host/core/DebugLog.h"
#include "host/core/Delays.h"
#include "host/core/DeviceExtensions.h"
#include "host/core/FileStorage.h"
#include "host/core/GameConfig.h"
#include "host/core/HostPlatform.h"
#include "host/core/IAdManagers.h"
#include "host/core/ICoinsAPI.h"
#include "host/core/IDeviceSharedObject.h"
#include "host/core/IDisplayServices.h"
#include "host/core/IGameDataAPI.h"
#include "host/core/IGameServicesAPI.h"
#include "host/core/IHostServices.h"
#include "host/hub/KeyValueStores.h"
#include "host/hub/ModuleSource.h"
#include "runtime/render/Geometry.h"

namespace runtime {
class FontLibrary;
class Stage;
}  // namespace runtime

namespace host {

class AppController;
class AppContext;
class ICommand;

/// The machine's side, made by the app before the host starts.
struct HostEnvironment {
    runtime::Stage& stage;
    HostPlatform& platform;
    Delays& delays;
    ModuleSource& modules;
    KeyValueStores& stores;
    const bridge::EntryRegistry& entries;
    /// Handed to each entry, with the module filled in at each load.
    bridge::EntryContext entryContext;
    std::shared_ptr<const runtime::FontLibrary> fonts;
    /// Where downloaded copies of content live.
    std::filesystem::path appStorage;
    /// The descriptor the run starts from, the settings the command line overrides, and one base address for
    /// every service when the command line gives one.
    std::filesystem::path descriptor;
    std::vector<std::pair<std::string, std::string>> overrides;
    std::optional<std::string> servicesBase;
};

/// Makers of the services that put something on the stage; the "none configured" ones make nothing.
struct DisplayServiceMakers {
    std::function<std::unique_ptr<IInGameAd>(const AppContext& context, const std::string& gameId)> inGameAd;
    std::function<std::unique_ptr<IWebViewReviews>(runtime::Rect area, const std::string& address)> webView;
    /// Starts the daily update of `gameName`; `done` runs exactly once.
    std::function<std::unique_ptr<IDailyLevelUpdater>(const std::string& gameName, std::function<void()> done)>
        dailyUpdater;
    /// The more-games page over `area`; null makes the packaged picture's page.
    std::function<runtime::Ref<runtime::DisplayObject>(runtime::Rect area, std::shared_ptr<ICommand> close,
                                                       const std::string& newBaseUrl)>
        moreGamesPage;
};

struct Host {
    explicit Host(HostEnvironment environment);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    HostEnvironment env;
    ALSettings settings;
    GameConfig config;
    FileStorage files;
    DeviceExtensions extensions;
    DebugLog debug;

    std::string orientation = "unknown";
    runtime::Rect originalScreenRect;
    std::string renderMode = "cpu";
    double sessionId = 0;
    std::unique_ptr<AppContext> ctx;
    std::optional<std::string> initialOrientation;
    bool showGameStartAd = false;
    bool show3rdPartyWithInternal = false;
    bool useExactScale = false;
    bool useRateBox = false;
    double displayWidth = 0;
    double displayHeight = 0;
    /// Whether the hosted module draws through a display framework of its own, and that framework; the game host
    /// sets both at every load and clears them at the unload.
    bool usesGpuFramework = false;
    std::shared_ptr<bridge::DisplayFramework> gpuFrameworkReference;

    std::unique_ptr<IInterstitialAdManager> interstitialAdManager;
    std::unique_ptr<IRewardAdManager> rewardAdManager;
    std::vector<std::unique_ptr<AdNetworkBase>> adNetworks;
    std::unique_ptr<ITrackingManager> tracking;
    std::unique_ptr<IRetentionManager> retention;
    std::unique_ptr<ISharingManager> sharing;
    std::unique_ptr<IOverlayManager> overlays;
    std::unique_ptr<IQuickLaunchManager> quickLaunch;
    std::unique_ptr<IGameDataAPI> gameData;
    std::unique_ptr<ICoinsAPI> coins;
    runtime::Ref<IDeviceSharedObject> deviceStore;
    DisplayServiceMakers makers;
    AppController* appController = nullptr;

    void textDebug(const std::string& text) { debug.textDebug(text); }
    /// Puts a layer of the host's own on the stage (at `index`, or on top), where unloading a game leaves it.
    void addLayer(const runtime::Ref<runtime::DisplayObject>& layer, std::optional<int> index = std::nullopt);
    bool isLayer(const runtime::DisplayObject& object) const;
    /// Sends a statistic, if the statistics service is ready for it.
    void logStat(int stat, std::string_view data = {});
    /// Runs `fn` on a later turn of the loop.
    void defer(std::function<void()> fn);

private:
    std::vector<DelayHandle> deferred_;
    std::vector<runtime::Weak<runtime::DisplayObject>> layers_;
};

}  // namespace host
