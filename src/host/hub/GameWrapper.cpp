/*
 * Loads a game module, carries out the host's side of the handshake with its bridge, and tears the
 * module down again. A load runs from loadGame through loadAndShowGame to onGameLoaded, which
 * starts the module's entry and wraps its bridge in an ApiProxy; failures on the way meet in
 * onGameLoadError. The members gameLoader_, module_ and apiProxy_ are filled in that order, and
 * state() and the error handler judge from them how far the load has come. shutdownGame undoes the
 * work: the game is told first, then cut off from the host, and only then released. A game can end
 * itself during the handshake, so apiProxy_ is checked again after each notice sent there.
 */
#include "host/hub/GameWrapper.h"

#include <cmath>

#include <fmt/format.h>

#include "bridge/BridgeWords.h"
#include "host/core/AppContext.h"
#include "host/core/BuildValues.h"
#include "host/core/IGameDataAPI.h"
#include "host/core/PlatformType.h"
#include "host/hub/AppController.h"
#include "host/hub/DesignSize.h"
#include "host/hub/Host.h"
#include "runtime/display/Stage.h"

namespace host {

GameWrapper::GameWrapper(Host& host, runtime::Rect screenRect, AppContext& context, AppController& controller)
    : host_(host), screenRect_(screenRect), context_(&context), controller_(controller),
      callTable_(std::make_shared<bridge::CallTable>())
{
    log = [this](const std::string& text, int level) {
        if (level >= GameWrapper::ERROR_LEVEL) {
            host_.env.platform.traceProblem(text);
        } else {
            host_.env.platform.trace(text);
        }
    };
    internalPackageIds_.emplace_back(EMPTY_PACKAGE);
    // The handler captures this, so the destructor has to clear it before the wrapper goes.
    host_.env.platform.watchErrors([this](std::string_view text) { onGameError(text); });
    buildCallTable();
    host_.textDebug("Game Wrapper Created.");
}

// Calls unload only for a module still held in module_. For those waiting in released_,
// releaseModule has already called it and left module_ empty, so no module is unloaded twice.
GameWrapper::~GameWrapper()
{
    host_.env.platform.watchErrors({});
    if (gameLoader_ && gameLoader_->parent()) {
        host_.env.stage.removeChild(*gameLoader_);
    }
    if (module_.unload) {
        module_.unload();
    }
}

void GameWrapper::logLine(const std::string& text, int level) const
{
    if (log) {
        log(text, level);
    }
}

// The order of the tests decides the answer: the splash wins over everything else, and a loader
// without a proxy means Loading. A module whose entry is still running therefore counts as
// Loading, since onGameLoaded makes the proxy only after startModule returns.
GameWrapper::State GameWrapper::state() const
{
    if (showingSplash_) {
        return State::Splash;
    }
    if (!gameLoader_) {
        return State::Idle;
    }
    return apiProxy_ ? State::Hosted : State::Loading;
}

void GameWrapper::loadGame(const std::string& address, const std::string& packagedName)
{
    host_.textDebug("Loading game:" + address);
    gameURL_ = address;
    // Overwritten on every call, so a load without a packaged name cannot fall back on the module
    // of an earlier load.
    packagedName_ = packagedName;
    if (context_->skipSplash) {
        loadAndShowGame(address);
    } else {
        loadAndShowSplash();
    }
}

// Needs gameLoader_ to exist already. It either leaves the loader where it is, switches the stage
// to exact fit, or centres the loader on a stage near the design size.
void GameWrapper::placeGameLoader()
{
    const auto stg = host_.settings.getSetting("stg");
    if (stg == "noScaleBottomAlign" || stg == "noScaleForced") {
        return;
    }
    auto& stage = host_.env.stage;
    const double width = stage.stageWidth();
    const double height = stage.stageHeight();
    if (!nearDesignSize(width, height)) {
        // The flag outlives this call: onGameLoaded reads it and sets the scale mode once more,
        // after the module's entry has run.
        host_.useExactScale = true;
        stage.setScaleMode(runtime::ScaleMode::ExactFit);
        return;
    }
    // With a screenRect_ of 1024 by 600 on a stage of 1024 by 595, x is 0 and y is -2.5. The
    // loader keeps the fraction, while yOffset is cut towards zero to -2.
    const double x = (width - screenRect_.width) / 2;
    double y = (height - screenRect_.height) / 2;
    if (host_.settings.is("aln", "top")) {
        y = height - screenRect_.height;
    }
    gameLoader_->setPosition(x, y);
    context_->yOffset = static_cast<int>(std::trunc(y));
    host_.textDebug(fmt::format("Y offset to center content:{}", y));
}

void GameWrapper::loadAndShowGame(const std::string& address)
{
    logLine("Load game...");
    gameLoader_ = runtime::make<runtime::Container>();
    gameLoader_->setName("gameLoader");
    placeGameLoader();
    // Stays hidden until onGameLoaded has finished the handshake, so a half-prepared game is not
    // seen.
    gameLoader_->setVisible(false);
    auto& stage = host_.env.stage;
    // This snapshot is what removeGameLayers compares against at unload. It has to be taken before
    // the module can add anything to the stage; the loader is appended separately because
    // releaseModule removes it itself.
    stageBefore_.clear();
    for (int index = 0; index < stage.numChildren(); ++index) {
        stageBefore_.push_back(stage.childAt(index)->self<runtime::DisplayObject>());
    }
    stage.addChildAt(gameLoader_, 0);
    stageBefore_.push_back(gameLoader_);
    gameLoad_ = host_.env.modules.load(
        address, [this](ModuleContent content) { onGameLoaded(std::move(content)); },
        [this](const std::string& error) { onGameLoadError(error); });
}

void GameWrapper::onGameLoadError(const std::string& error)
{
    // The fallback is tried once at most. gameURL_ becomes the packaged name before the second
    // load, so if that fails too, the two names are equal and the failure goes to the controller.
    if (!packagedName_.empty() && gameURL_ && *gameURL_ != packagedName_) {
        // A downloaded copy that does not load gives way to the packaged module.
        host_.textDebug("Downloaded copy did not load, using the packaged one: " + error);
        const std::string packaged = packagedName_;
        gameURL_ = packaged;
        // The old loader is taken off the stage first, because loadAndShowGame makes a new one and
        // records the stage's children afresh.
        auto stale = std::move(gameLoader_);
        if (stale && stale->parent()) {
            host_.env.stage.removeChild(*stale);
        }
        loadAndShowGame(packaged);
        return;
    }
    const std::string message = "[ERROR] could not load game:" + error;
    logLine(message, ERROR_LEVEL);
    host_.textDebug(message);
    controller_.onGameLoadFailed(message);
}

void GameWrapper::onGameError(std::string_view text)
{
    if (!module_.root) {
        return;  // nothing of a module runs before its entry has made it, nor after it is unloaded
    }
    // Errors here carry no number and the run keeps no stack traces; the report says where the error escaped.
    const std::string raw = fmt::format("[uncaughtError module=\"{}\" text=\"{}\"]", gameURL_.value_or(""), text);
    // For the text "boom" from a module "g" the line reads: [UNCAUGHT MODULE ERROR]
    // id=0,error=boom/raw=[uncaughtError module="g" text="boom"]--->stack:unavailable.
    const std::string line =
        fmt::format("{} id={},error={}/raw={}--->stack:{}", MODULE_ERROR_TAG, 0, text, raw, "unavailable");
    host_.textDebug(line);
    logLine(line, ERROR_LEVEL);
}

// Each failure goes through onGameLoadError, which may already have begun loading the packaged
// module when false is returned. The caller must then leave at once and touch neither gameLoader_
// nor module_.
bool GameWrapper::startModule(ModuleContent& content)
{
    const bridge::EntryFactory* factory = host_.env.entries.find(content.entry);
    if (!factory) {
        onGameLoadError("the module names no entry this app has: \"" + content.entry + "\"");
        return false;
    }
    bridge::EntryContext entryContext = host_.env.entryContext;
    entryContext.module = content.file;
    // The values are written to a copy, so the network object shared through the host's entry
    // context stays as it was for other modules.
    if (entryContext.network) {
        // The promotion server and the app's id are the descriptor's, which is read after the run lends its network.
        auto network = std::make_shared<bridge::EntryNetwork>(*entryContext.network);
        network->promotionServer = host_.settings.buildValue(BuildValues::PROMOTION_SERVER).value_or("");
        network->appId = host_.settings.applicationId();
        entryContext.network = std::move(network);
    }
    try {
        module_ = (*factory)(entryContext);
    } catch (const std::exception& error) {
        onGameLoadError(std::string("the module's entry failed: ") + error.what());
        return false;
    }
    if (!module_.root || !module_.bridge) {
        // Emptied before the failure is reported, so that a half-made module is not left behind
        // for the next load or for onGameError to act on.
        module_ = {};
        onGameLoadError("the module's entry makes no bridge");
        return false;
    }
    // The game's half of the handshake runs here: its entry creates the bridge once it is on the stage.
    gameLoader_->addChild(module_.root);
    return true;
}

void GameWrapper::onGameLoaded(ModuleContent content)
{
    host_.textDebug("Game Loaded successfully.");
    auto& stage = host_.env.stage;
    stage.setFrameRate(content.frameRate);
    if (!startModule(content)) {
        return;
    }
    probeGpuFramework();
    auto& bridgeClass = *module_.bridge;
    bridgeClass.setPlatform(context_->getPlatformName());
    bridgeClass.setPlayerName(bridge::GUEST_PLAYER);
    // A refusal is only logged; the game is hosted all the same.
    if (!bridgeClass.setCallTable(callTable_)) {
        logLine("Outdated Client API used");
    }
    apiProxy_ = std::make_unique<ApiProxy>(module_.bridge,
                                           [this](std::string_view word, std::string_view gameId,
                                                  const bridge::Args& args) { onGameApiEvent(word, gameId, args); });
    if (auto* config = bridgeClass.config()) {
        // The defaults differ: quit and more-games buttons are on unless the configuration says
        // "false", whereas leaderboard buttons are off unless it says "true".
        config->showQuitButtons = !host_.config.is("showQuitButtons", "false");
        config->showMoreGamesButtons = !host_.config.is("showMoreGamesButtons", "false");
        config->showLeaderboardButtons = host_.config.is("showLeaderboardButtons", "true");
    } else {
        logLine("This game is not using API v.2 or newer.  Configuration variables are not supported.");
        logLine("You may also get this error if you are not calling ZKGAmeAPI.create within your games constructor "
                "class.");
        logLine("Please see documentation for example.");
    }
    apiProxy_->tellGameAPIReady();
    if (!apiProxy_) {
        return;  // the game ended itself inside its container-ready listener
    }
    sendPlatformToGame(*context_);
    // The platform notice runs game code as well, so the game may have shut itself down here too,
    // and gameLoader_ would then be null.
    if (!apiProxy_) {
        return;
    }
    host_.textDebug("API created successfully.");
    gameLoader_->setVisible(true);
    host_.logStat(IGameDataAPI::STAT_GAME_PLAY);
    if (host_.showGameStartAd) {
        showAdvertisement("gameStart");
    }
    if (host_.useExactScale) {
        stage.setScaleMode(runtime::ScaleMode::ExactFit);
    }
    // Read after the scale mode has been set, so the recorded size belongs to the mode the game is
    // shown in.
    host_.displayWidth = stage.stageWidth();
    host_.displayHeight = stage.stageHeight();
    host_.textDebug(fmt::format("Width at game loaded:{}", host_.displayWidth));
    host_.textDebug(fmt::format("Height at game loaded:{}", host_.displayHeight));
}

// Both fields are reset first, so a module without a lookup does not inherit the framework of the
// one before it.
void GameWrapper::probeGpuFramework()
{
    host_.usesGpuFramework = false;
    host_.gpuFrameworkReference = nullptr;
    if (!module_.displayFramework) {
        return;
    }
    try {
        host_.gpuFrameworkReference = module_.displayFramework();
    } catch (const std::exception&) {
        // A lookup that fails counts as a module without a framework of its own.
        host_.gpuFrameworkReference = nullptr;
    }
    host_.usesGpuFramework = host_.gpuFrameworkReference != nullptr;
}

void GameWrapper::sendPlatformToGame(AppContext& context)
{
    if (!apiProxy_) {
        throw std::logic_error("apiProxy is null");
    }
    context_ = &context;
    const std::string name = context.getPlatformName();
    logLine(name);
    // The name is stored on the bridge before the notice goes out, so a listener that reads it
    // there finds the new one.
    apiProxy_->apiClass().setPlatform(name);
    apiProxy_->notifyGame(bridge::Messages::SET_PLATFORM);
}

// Without a hosted game the notice is dropped silently, unlike in sendPlatformToGame, which
// throws.
void GameWrapper::notifyGame(std::string_view word)
{
    if (apiProxy_) {
        host_.textDebug("Telling the game: " + std::string(word));
        apiProxy_->notifyGame(word);
    }
}

void GameWrapper::shutdownGame()
{
    if (showingSplash_) {
        removeSplash();
        gameURL_.reset();
    }
    if (!gameLoader_) {
        return;
    }
    host_.textDebug("shutting down game");
    if (apiProxy_) {
        // The game's quitting listeners run now, while everything it holds still lives.
        apiProxy_->notifyGame(bridge::Messages::GAME_QUITTING);
        apiProxy_->dispose();
        // Nor can it call the host any more, should the game go on running until it is freed.
        apiProxy_->apiClass().setCallTable(nullptr);
    }
    // A load may still be under way when no proxy exists yet. It is cancelled before the loader
    // goes, because onGameLoaded would add the module's root to that loader.
    gameLoad_.cancel();
    try {
        releaseModule();
    } catch (const std::exception&) {
        host_.textDebug("unable to shut down game");
    }
    if (inGameAd_) {
        shutdownInGameAd();
        host_.textDebug("ad is shut down");
    }
    apiProxy_.reset();
    gameURL_.reset();
    host_.textDebug("events and variables cleared");
}

void GameWrapper::removeGameLayers()
{
    auto& stage = host_.env.stage;
    const auto wasThere = [this](const runtime::DisplayObject* child) {
        for (const auto& before : stageBefore_) {
            // An expired entry locks to null and so matches no child, even if a new object now
            // sits at the old address.
            if (before.lock().get() == child) {
                return true;
            }
        }
        return false;
    };
    // Runs from the top down because a removal shifts the children above it: taking out index 3
    // leaves 0 to 2 where they were, so none is skipped.
    for (int index = stage.numChildren() - 1; index >= 0; --index) {
        runtime::DisplayObject* child = stage.childAt(index);
        if (!wasThere(child) && !host_.isLayer(*child)) {
            stage.removeChildAt(index);
        }
    }
    stageBefore_.clear();
}

// Also serves a load that never finished: module_ is then empty and only the loader is taken away.
void GameWrapper::releaseModule()
{
    // The framework went with the module; overlays must not reach it afterwards.
    host_.usesGpuFramework = false;
    host_.gpuFrameworkReference = nullptr;
    if (module_.root || module_.bridge) {
        if (module_.unload) {
            module_.unload();
        }
        released_.push_back(std::move(module_));
        // With root null again, onGameError ignores later errors and the destructor finds nothing
        // to unload.
        module_ = {};
    }
    if (gameLoader_) {
        removeGameLayers();
        if (gameLoader_->parent()) {
            host_.env.stage.removeChild(*gameLoader_);
        }
        gameLoader_ = nullptr;
    }
    // One pending timer is enough for several modules, since it clears the whole list when it
    // fires.
    if (!released_.empty() && !releaseLater_.pending()) {
        // Freed once the event that asked for the unload has been handled, so a game may end from its own
        // handler and carry on to the end of it.
        releaseLater_ = host_.env.delays.after(0, [this] { released_.clear(); });
    }
}

}  // namespace host
