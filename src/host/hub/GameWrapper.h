#pragma once
/// The game host: the host's end of the bridge. It shows the splash, loads one game module at a time, makes its
/// root and bridge through the module's compiled entry, completes the host half of the handshake, relays the
/// hub's notices to the game, answers the game's commands and call-table calls, and unloads the module when the
/// game or the hub asks for it. Every load starts with fresh game state; an unload takes away everything the
/// module put on the stage, and frees it once the event that asked for the unload has been handled.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bridge/BridgeWords.h"
#include "bridge/CallTable.h"
#include "bridge/EntryRegistry.h"
#include "host/core/Delays.h"
#include "host/core/IDisplayServices.h"
#include "host/core/IGameServicesAPI.h"
#include "host/hub/ApiProxy.h"
#include "host/hub/ModuleSource.h"
#include "host/hub/Signaller.h"
#include "runtime/display/Container.h"
#include "runtime/display/Shape.h"

namespace host {

struct Host;
class AppContext;
class AppController;

class GameWrapper {
public:
    static constexpr double SPLASH_DURATION = 3000;
    static constexpr std::string_view GAME_URL = "game";
    static constexpr std::string_view SPLASH_URL = "zkSplashAnim";
    /// The least time between two full-screen adverts paired with the in-game advert box.
    static constexpr double PAIRED_AD_SPACING = 45000;
    static constexpr std::string_view EMPTY_PACKAGE = "empty";
    static constexpr int ERROR_LEVEL = bridge::PROBLEM_LOG_LEVEL;
    /// Opens the line of an error that the hosted module let escape.
    static constexpr std::string_view MODULE_ERROR_TAG = "[UNCAUGHT MODULE ERROR]";

    enum class State { Idle, Splash, Loading, Hosted };

    GameWrapper(Host& host, runtime::Rect screenRect, AppContext& context, AppController& controller);
    ~GameWrapper();
    GameWrapper(const GameWrapper&) = delete;
    GameWrapper& operator=(const GameWrapper&) = delete;

    /// Loads the module at `address`, after the splash unless it is switched off. When `address` is a
    /// downloaded copy, `packagedName` is the packaged module to fall back on should the copy not load.
    void loadGame(const std::string& address, const std::string& packagedName = {});
    void notifyGame(std::string_view word);
    void shutdownGame();
    /// Tells the hosted game the platform's name; throws when no game is hosted.
    void sendPlatformToGame(AppContext& context);
    void onDSOReady() { dsoReady_ = true; }
    void onDSOFailed() { dsoReady_ = true; }

    State state() const;
    ApiProxy* apiProxy() const { return apiProxy_.get(); }
    Signaller& signaller() { return signaller_; }
    runtime::Container* gameLoader() const { return gameLoader_.get(); }
    bool dsoReady() const { return dsoReady_; }
    const bridge::CallTable& callTable() const { return *callTable_; }

    /// The replaceable log (text, level): level 0 is information, others errors.
    std::function<void(const std::string&, int)> log;
    std::shared_ptr<IGameServicesAPI> gameServicesAPI;
    bool checkForPackages = true;
    void addFakePackageId(std::string_view packageId) { internalPackageIds_.emplace_back(packageId); }

    // The command entry the bridge is handed.
    void onGameApiEvent(std::string_view word, std::string_view gameId, const bridge::Args& args);

    // What the call table offers, and what the hub and overlays call directly.
    void reportGameState(std::string_view gameState);
    void onOpenAppPurchasePage(std::string_view packageName);
    void showAdvertisement(std::string_view location, std::string_view extraData = {});
    void grantAchievement(std::string_view achievementId);
    bool isPackageInstalled(std::string_view packageId);
    std::string getDeviceId();

private:
    void logLine(const std::string& text, int level = 0) const;
    void loadAndShowSplash();
    void onSplashLoaded(ModuleContent content);
    void onSplashComplete();
    void removeSplash();
    void startLoadGame();
    void loadAndShowGame(const std::string& address);
    void placeGameLoader();
    void onGameLoaded(ModuleContent content);
    void onGameLoadError(const std::string& error);
    /// An error that escaped a handler while a module runs: the run cannot tell whose handler it was, and a
    /// hosted game's are nearly all there are, so it is logged as the module's. The module keeps running.
    void onGameError(std::string_view text);
    /// Starts the module; false (and logged) when its entry is unknown or makes no bridge.
    bool startModule(ModuleContent& content);
    /// Records on the host whether the module just started draws through a display framework of its own.
    void probeGpuFramework();
    void releaseModule();
    void removeGameLayers();

    void showTestMessage(const std::string& text);
    bool inDesktopContext() const;
    std::vector<std::string> getInstalledPackageIDs();
    void onShowAd(double x, double y);
    void shutdownInGameAd();
    void buildCallTable();

    Host& host_;
    runtime::Rect screenRect_;
    AppContext* context_;
    AppController& controller_;
    Signaller signaller_;
    std::shared_ptr<bridge::CallTable> callTable_;

    std::optional<std::string> gameURL_;
    std::string packagedName_;
    runtime::Ref<runtime::Container> gameLoader_;
    DelayHandle gameLoad_;
    bridge::EntryInstance module_;
    std::unique_ptr<ApiProxy> apiProxy_;
    /// Stage children that were there before the module started; the rest that the host did not add are the
    /// module's layers.
    std::vector<runtime::Weak<runtime::DisplayObject>> stageBefore_;
    /// Unloaded modules, freed on a later turn so that a game may end itself from its own handler.
    std::vector<bridge::EntryInstance> released_;
    DelayHandle releaseLater_;

    runtime::Ref<runtime::Container> splashLoader_;
    runtime::Ref<runtime::Shape> splashBackground_;
    runtime::Ref<runtime::DisplayObject> splashRoot_;
    /// Held while the splash shows: its symbols keep its pictures.
    ModuleContent splashModule_;
    DelayHandle splashLoad_;
    DelayHandle splashTimer_;
    bool showingSplash_ = false;
    bool splashComplete_ = false;

    std::unique_ptr<IInGameAd> inGameAd_;
    double lastPairedAdMs_ = -50000;
    std::vector<std::string> installedPackages_;
    std::vector<std::string> internalPackageIds_;
    std::string coinsAppId_;
    int coinsGameId_ = 0;
    bool dsoReady_ = false;
};

}  // namespace host
