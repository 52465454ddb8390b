/*
 * Turns stage events, back-key presses and game requests into messages for the game and layers
 * over it. created must run before the other steps, since it makes the game wrapper they use. Two
 * flags carry the state: isStageActive_ filters repeated activate and deactivate events, and
 * showingMoreGames_ decides who gets the back key first. Messages to the game go through the
 * wrapper, while tracking, delays and layers come from the shared Host.
 */
#include "host/hub/AppController.h"

#include "bridge/BridgeWords.h"
#include "host/core/AppContext.h"
#include "host/hub/Host.h"
#include "host/hub/ICommand.h"
#include "host/hub/PackagedMoreGamesPage.h"
#include "host/hub/TestHarness.h"
#include "runtime/display/Orientation.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/input/MouseEvent.h"
#include "runtime/input/StageEvents.h"
#include "runtime/text/TextField.h"

namespace host {

namespace {
constexpr double OVERLAY_ALPHA = 0.9;
constexpr double OVERLAY_TEXT_WIDTH = 150;
constexpr double OVERLAY_TEXT_RAISE = 10;
constexpr double OVERLAY_TEXT_SIZE = 18;
}  // namespace

AppController::AppController(Host& host, runtime::Rect screenRect, AppContext& context)
    : host_(host), screenRect_(screenRect), context_(context)
{
    // This default stands until a test build's console replaces it in created.
    log = [this](const std::string& text, int level) {
        if (level >= GameWrapper::ERROR_LEVEL) {
            host_.env.platform.traceProblem(text);
        } else {
            host_.env.platform.trace(text);
        }
    };
}

AppController::~AppController()
{
    // The host's layers go with the hub that put them up.
    for (auto* layer : {moreGamesShim_.get(), static_cast<runtime::DisplayObject*>(resumeOverlaySprite_.get())}) {
        if (layer && layer->parent()) {
            layer->parent()->removeChild(*layer);
        }
    }
}

void AppController::created()
{
    // The wrapper comes before the stage listeners, because the handlers for keys and deactivation
    // use it without a null check.
    gameWrapper_ = std::make_unique<GameWrapper>(host_, screenRect_, context_, *this);
    gameWrapper_->signaller().bind([this](std::string_view word) { onGameEvent(word); });
    if (context_.testing) {
        harness_ = std::make_unique<TestHarness>(host_);
        harness_->createConsole(
            {std::make_shared<InlineCommand>("Simulate Back Button", [this] { simulateBackButton(); })});
        // The wrapper has a log of its own, so both are redirected; the closure reads harness_,
        // which must exist by the time it is called.
        const auto consoleLog = [this](const std::string& text, int level) { harness_->log(text, level); };
        gameWrapper_->log = consoleLog;
        log = consoleLog;
    }
    // Starting as active makes a first ACTIVATE without an earlier DEACTIVATE do nothing, so no
    // stray resume is sent.
    isStageActive_ = true;
    auto& stage = host_.env.stage;
    stage.listen(runtime::StageEvents::ACTIVATE, this, [this] { onActivate(); });
    stage.listen(runtime::StageEvents::DEACTIVATE, this, [this] { onDeactivate(); });
    stage.listen<runtime::KeyboardEvent>(runtime::KeyboardEvents::KEY_DOWN, this,
                                         [this](runtime::KeyboardEvent& event) { onMainKeyDown(event); });
}

void AppController::stopKey(runtime::KeyboardEvent& event)
{
    event.preventDefault();
    event.stopImmediately();
}

std::optional<bool> AppController::offerBackKey(ApiProxy& proxy, runtime::KeyboardEvent& event)
{
    const auto handles = proxy.apiClass().gameHandlesBackButton();
    // An absent answer and false both leave the event running; the caller tells them apart.
    if (handles && *handles) {
        proxy.notifyGame(bridge::Messages::USER_PRESSED_BACK_BUTTON);
        stopKey(event);
    }
    return handles;
}

void AppController::onMainKeyDown(runtime::KeyboardEvent& event)
{
    if (event.key() != runtime::Key::Back && event.code() != BACK_KEY_CODE) {
        return;
    }
    host_.textDebug("Back Button Pressed:" + std::to_string(event.code()));
    // An open more-games page takes the key first, so one press closes the page and the game is
    // not offered that key.
    if (showingMoreGames_) {
        closeMoreGames();
        stopKey(event);
        return;
    }
    auto* proxy = gameWrapper_->apiProxy();
    if (!proxy) {
        return;
    }
    const auto taken = offerBackKey(*proxy, event);
    // Only an explicit false goes on: absent means the game has not said yet, and true means
    // offerBackKey has already told it and stopped the key.
    if (!taken || *taken) {
        return;
    }
    // The game leaves the key to the system: let the device dim and sleep again.
    host_.env.stage.setKeepAwake(false);
}

void AppController::simulateBackButton()
{
    log("Simulating Device Back Button.  Your game must set a flag in the API in order to get this event.", 0);
    // The made-up event takes the same path as a real press, including the more-games check.
    runtime::KeyboardEvent event(runtime::KeyboardEvents::KEY_DOWN, runtime::Key::Back, BACK_KEY_CODE);
    onMainKeyDown(event);
}

void AppController::loadGame(const std::string& address, const std::string& packagedName)
{
    gameWrapper_->loadGame(address, packagedName);
}

void AppController::pauseGame()
{
    host_.tracking->trackCustomEvent("GameDeactivate");
    gameWrapper_->checkForPackages = true;
    notifyGame(bridge::Messages::GAME_PAUSING);
}

void AppController::quitGame()
{
    host_.textDebug("quitGame");
    gameWrapper_->shutdownGame();
}

void AppController::notifyGame(std::string_view word)
{
    gameWrapper_->notifyGame(word);
}

void AppController::onDeactivate()
{
    // Leaving the front again cancels a resume that has not been sent yet.
    resume_.cancel();
    // A repeated DEACTIVATE sends no second pause. As onActivate sets the flag before the delayed
    // resume runs, leaving within that delay cancels the resume and pauses again.
    if (isStageActive_) {
        log("sending pause command to game", 0);
        pauseGame();
    }
    isStageActive_ = false;
}

void AppController::onActivate()
{
    if (isStageActive_) {
        return;
    }
    auto& stage = host_.env.stage;
    if (stage.supportsOrientationChange()) {
        const std::string current(runtime::orientationName(stage.orientation()));
        host_.textDebug("On resume.  Stage Orientation:" + current);
        // The device may have been turned while another app was in front.
        if (host_.initialOrientation && current != *host_.initialOrientation) {
            // "landscape" restores landscape; any other recorded value restores portrait.
            stage.setOrientation(*host_.initialOrientation == "landscape" ? runtime::Orientation::Landscape
                                                                          : runtime::Orientation::Portrait);
        }
    }
    if (context_.wrapperTapToResume && !host_.settings.is("stg", "noScaleForced")) {
        // On this path the game is not told to resume until the overlay is clicked; activateGame
        // then sends the message.
        log("showing 'tap to resume' overlay", 0);
        makeResumeOverlay();
        // An overlay left untapped from an earlier return is still on the stage, so it is taken
        // off before being added again.
        if (resumeOverlaySprite_->parent()) {
            resumeOverlaySprite_->parent()->removeChild(*resumeOverlaySprite_);
        }
        host_.addLayer(resumeOverlaySprite_);
    } else {
        host_.textDebug("sending resume commmand to game");
        resume_ = host_.env.delays.after(RESUME_DELAY, [this] { resumeGameDelayed(); });
    }
    isStageActive_ = true;
}

void AppController::resumeGameDelayed()
{
    notifyGame(bridge::Messages::GAME_RESUMED);
    host_.overlays->onActivate();
}

void AppController::makeResumeOverlay()
{
    // The overlay is built once and reused, so its size follows the orientation at the first
    // build.
    if (resumeOverlaySprite_) {
        return;
    }
    const bool landscape = host_.orientation == "landscape";
    const double width = landscape ? 1024 : 600;
    const double height = landscape ? 600 : 1024;
    resumeOverlaySprite_ = runtime::make<runtime::Sprite>();
    resumeOverlaySprite_->setName("tapToResume");
    auto backdrop = runtime::make<runtime::Shape>();
    backdrop->graphics().beginFill(0xFFFFFF, OVERLAY_ALPHA);
    backdrop->graphics().drawRect(0, 0, width, height);
    resumeOverlaySprite_->addChild(backdrop);
    // Without fonts the overlay has no text but still gets its click listener.
    if (host_.env.fonts) {
        auto message = runtime::make<runtime::TextField>(host_.env.fonts);
        runtime::TextFormat format;
        format.font = "Arial";
        format.size = OVERLAY_TEXT_SIZE;
        format.align = runtime::TextAlign::Center;
        message->setDefaultFormat(format);
        message->setBoxSize({OVERLAY_TEXT_WIDTH, OVERLAY_TEXT_SIZE * 2});
        message->setText("Tap to resume");
        // In landscape this gives x = (1024 - 150) / 2 = 437 and y = 300 - 10 = 290; in portrait
        // 225 and 502.
        message->setPosition((width - OVERLAY_TEXT_WIDTH) / 2, height / 2 - OVERLAY_TEXT_RAISE);
        resumeOverlaySprite_->addChild(message);
    }
    resumeOverlaySprite_->listen(runtime::MouseEvents::CLICK, this, [this] { activateGame(); });
}

void AppController::activateGame()
{
    log("sending resume commmand to game", 0);
    if (resumeOverlaySprite_ && resumeOverlaySprite_->parent()) {
        resumeOverlaySprite_->parent()->removeChild(*resumeOverlaySprite_);
    }
    notifyGame(bridge::Messages::GAME_RESUMED);
}

void AppController::onGameQuit()
{
    quitGame();
}

void AppController::onGameEvent(std::string_view word)
{
    if (word == bridge::Commands::REQUEST_SHOW_MORE_GAMES) {
        showMoreGames();
    } else if (word == bridge::Commands::REQUEST_QUIT) {
        onGameQuit();
    }
}

void AppController::onGameLoadFailed(const std::string& message)
{
    // Without a game there is nothing to show: leave with the reason rather than stay on a dead screen.
    log(message, GameWrapper::ERROR_LEVEL);
    quitGame();
    // The platform gets the reason directly as well, because log may be pointing at the test
    // console.
    host_.env.platform.trace("glimmerhall: " + message);
    quitApp();
}

void AppController::showMoreGames(const std::string&, const std::string& newBaseUrl)
{
    if (host_.settings.has("hua")) {
        try {
            // When the extension takes the request, no page is made here and showingMoreGames_
            // stays as it was; a standard exception falls through to the regular page.
            host_.env.platform.callExtension("com.zelkora.huale", "showMoreGames", {});
            return;
        } catch (const std::exception&) {
            host_.textDebug("Hua not active.  Showing regular more games.");
        }
    }
    if (showingMoreGames_) {
        // One page at a time: a request while it is open would stack a second page that nothing closes.
        return;
    }
    showingMoreGames_ = true;
    auto& stage = host_.env.stage;
    const runtime::Rect area{0, 0, stage.stageWidth(), stage.stageHeight()};
    auto close = std::make_shared<InlineCommand>("Close", [this] { closeMoreGames(); });
    // The maker is optional and may return null; either way the packaged page fills in, so
    // addLayer below gets a page.
    if (host_.makers.moreGamesPage) {
        moreGamesShim_ = host_.makers.moreGamesPage(area, close, newBaseUrl);
    }
    if (!moreGamesShim_) {
        moreGamesShim_ = runtime::make<PackagedMoreGamesPage>(host_, area, close);
    }
    host_.addLayer(moreGamesShim_);
    notifyGame(bridge::Messages::MORE_GAMES_SHOWING);
    gameWrapper_->reportGameState(bridge::GameStates::MORE_GAMES);
}

void AppController::closeMoreGames()
{
    showingMoreGames_ = false;
    if (moreGamesShim_ && moreGamesShim_->parent()) {
        moreGamesShim_->parent()->removeChild(*moreGamesShim_);
    }
    // The reference must be cleared, not just taken off the stage: showMoreGames builds the
    // packaged page only while it is null.
    moreGamesShim_ = nullptr;
    notifyGame(bridge::Messages::MORE_GAMES_DISMISSED);
    gameWrapper_->reportGameState(stateBehindMoreGames());
}

std::string_view AppController::stateBehindMoreGames() const
{
    // The plain hub reports the main menu; a derived hub overrides this when the page lay over
    // something else.
    return bridge::GameStates::MAIN_MENU;
}

void AppController::quitApp()
{
    // The quit event goes out before the session ends, and both before the app exits.
    host_.tracking->trackCustomEvent("GameQuit");
    host_.tracking->endSession();
    host_.env.platform.exitApp();
}

}  // namespace host
