/*
 * Turns the bus's events into calls of virtual handlers and keeps the scene and screens that those
 * handlers put on the game's root. Screens come from the flow's screen factory and go up through
 * show, which also drops the pictures readied while the last scene was ending. Leaving for another
 * controller is just posted as an event here; destroy then clears the subscriptions, the scene and
 * the root.
 */
#include "games/flow/BaseController.h"

#include "games/core/SwitchButton.h"
#include "games/flow/Flow.h"
#include "games/play/Rooms.h"

namespace games {

// The scene number comes from the shared constants, which is how it passes from one controller to
// the next.
BaseController::BaseController(Flow& flow) : flow_(flow), currentSceneNum_(flow.game().constants.CURRENT_SCENE_NUM)
{
    EventManager& bus = game().bus();
    // The heard methods are plain forwarders to the virtual handlers, so a subclass's override is
    // reached without subscribing again.
    bus.on(CustomEvents::BUTTON_CLICKED, this, &BaseController::heardClick);
    bus.on(CustomEvents::SCENE_ENDING, this, &BaseController::heardSceneEnding);
    bus.on(CustomEvents::SCENE_FINISHED, this, &BaseController::heardSceneEnd);
    bus.on(CustomEvents::TIME_END, this, &BaseController::heardTimeEnd);
}

BaseController::~BaseController()
{
    // Covers a controller that is released without destroy having run.
    game().bus().offAll(this);
}

Game& BaseController::game() const
{
    return flow_.game();
}

void BaseController::setCurrentSceneNum(std::uint32_t scene)
{
    // Both copies change together; with the member alone, the next controller would start from an
    // old number.
    currentSceneNum_ = scene;
    game().constants.CURRENT_SCENE_NUM = scene;
}

void BaseController::heardSceneEnding(runtime::Event& /*event*/)
{
    // Pictures from an earlier ending that no screen followed are dropped before new ones are
    // gathered.
    nextPictures_.clear();
    readyAfterScene(nextPictures_);
}

void BaseController::show(const runtime::Ref<BaseScene>& screen)
{
    // A null screen also leaves the readied pictures in place for the next one.
    if (screen) {
        game().root().addChild(screen);
        // Its bitmaps hold what was readied for it now; the rest of it is no longer wanted.
        nextPictures_.clear();
    }
}

void BaseController::show(const HeldScene& scene)
{
    if (scene) {
        game().root().addChild(scene.view());
        nextPictures_.clear();
    }
}

void BaseController::close(runtime::Ref<BaseScene>& screen)
{
    // Takes the holder by reference and empties it, so closing twice does nothing the second time.
    // Another holder of the same screen keeps its reference to the destroyed object.
    if (screen) {
        screen->destroy();
        screen.reset();
    }
}

RoundRoad BaseController::roomRoad(const RoundTable& table) const
{
    RoundRoad road = roadOf(game(), table);
    road.screens = screenSet();
    return road;
}

bool BaseController::playRoom(const RoundTable& table, std::string_view key, HoType mode, RoundRoad road)
{
    // The old scene goes before the new one is made, so two rooms never stand on the root
    // together, and a refused room leaves none.
    close(currentScene_);
    currentScene_ = makeRoom(game(), table, key, mode, std::move(road));
    show(currentScene_);
    return static_cast<bool>(currentScene_);
}

ScreenSet* BaseController::screenSet() const
{
    return flow_.screens().screenSet(game());
}

void BaseController::switchTo(std::string_view controller)
{
    // The name is copied into a string, so the event does not depend on the caller's text.
    postData(game().bus(), CustomEvents::CHANGE_CONTROLLER, std::string(controller));
}

void BaseController::btnClick(const ButtonClick& click)
{
    Game& running = game();
    if (click.name == CommonButtons::MENU) {
        if (!running.ticker().isStop()) {
            running.ticker().stopTime();
        }
        close(currentScene_);
        switchTo(MENU_CONTROLLER);
    } else if (click.name == CommonButtons::RESUME) {
        // The pop-up that offers it holds the clock and lets go as it closes; the level then starts afresh.
        startHoScene(currentSceneNum());
    } else if (click.name == CommonButtons::PAUSE) {
        running.bus().post(CustomEvents::GAME_PAUSING);
    } else if (click.name == SwitchWords::MUSIC_ON || click.name == SwitchWords::MUSIC_OFF) {
        // One button governs both music and effects.
        const bool on = click.name == SwitchWords::MUSIC_ON;
        running.constants.IS_SOUND = on;
        running.constants.IS_SFX = on;
        if (on) {
            running.sounds().playMusic();
        } else {
            running.sounds().stopMusic();
        }
    } else if (!flow_.table().moreGamesButton.empty() && click.name == flow_.table().moreGamesButton) {
        // Until the game has a more-games screen of its own, the host shows its more games.
        if (const auto screen = flow_.screens().moreGames(running)) {
            show(screen);
        } else {
            running.host().showMoreGames();
        }
    } else if (flow_.table().hasShop && click.name == CommonButtons::SHOP) {
        showShop();
    } else if (flow_.table().hasShop && click.name == CommonButtons::SHOP_BACK) {
        close(shopView_);
        // The summary is passed on if it is still the current pop-up; a time-up screen shown since
        // then has taken that place, and null goes instead.
        flow_.screens().backFromShop(running,
                                     pointSummary_ && pointSummary_ == popUpScreen_ ? pointSummary_.get() : nullptr);
    }
}

void BaseController::showShop()
{
    shopView_ = flow_.screens().shop(game());
    show(shopView_);
}

void BaseController::showPointSummary(int points)
{
    pointSummary_ = flow_.screens().pointSummary(game(), points);
    // Both members hold the same screen, which the way back from the shop compares.
    popUpScreen_ = pointSummary_;
    show(pointSummary_);
}

void BaseController::startHoScene(std::uint32_t /*scene*/)
{
    game().host().reportGameState(GameState::PLAYING);
}

void BaseController::onSceneFinished(runtime::Event& /*event*/)
{
    Game& running = game();
    // The scale lives in the shared constants and would otherwise carry over into the next scene.
    running.constants.CURRENT_ZOOM_SCALE = 1;
    if (flow_.table().sceneEndStopsTicker) {
        running.ticker().stopTime();
    }
    running.host().reportGameState(GameState::LEVEL_END);
    if (flow_.table().sceneEndRequestsAdvert) {
        running.host().show3rdPartyAd();
    }
    // Overrides call this base first, so they find no current scene and can put up their own
    // screen.
    close(currentScene_);
}

void BaseController::onTimeEnd(runtime::Event& /*event*/)
{
    // The scene is not closed here and stays beneath the pop-up.
    popUpScreen_ = flow_.screens().timeUp(game());
    show(popUpScreen_);
}

void BaseController::destroy()
{
    if (destroyed_) {
        return;
    }
    // Set before the clearing starts, so a repeated call returns at once, even one made from
    // within it.
    destroyed_ = true;
    nextPictures_.clear();
    Game& running = game();
    // Unsubscribed first, so events raised while the screens close no longer reach this
    // controller.
    running.bus().offAll(this);
    close(currentScene_);
    // Whatever the controller leaves on the root goes for good: a screen merely removed would still hear the bus.
    runtime::Container& root = running.root();
    // Each pass takes the first child and removes it, as indexes shift with every removal. The
    // reference keeps the child alive until the pass ends, and children that are not screens are
    // simply removed.
    while (root.numChildren() > 0) {
        const runtime::Ref<runtime::DisplayObject> child = root.childAt(0)->ref();
        if (auto* screen = dynamic_cast<BaseScene*>(child.get())) {
            screen->destroy();
        }
        child->removeFromParent();
    }
}

}  // namespace games
