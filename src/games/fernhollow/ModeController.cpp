/*
 * Carries a scene from start to end for the mode controllers. `play` subscribes to the scene and
 * adds it to the root; its end passes through `heardEnd` to the subclass's `sceneFinished`, and
 * its time-up opens a screen whose answers lead to `replay` or the menu. `play` only stops hearing
 * an earlier scene, so `dropScene` must come first to take that scene off the root.
 */
#include "games/fernhollow/ModeController.h"

#include <stdexcept>

#include "games/core/Game.h"
#include "games/flow/Flow.h"
#include "games/screens/ScreenSet.h"

namespace games::fernhollow {
namespace {

// Runs while the constructor binds `screens_`, so a flow without a screen set throws before the
// controller is complete.
ScreenSet& screensOf(Flow& flow)
{
    ScreenSet* screens = flow.screens().screenSet(flow.game());
    if (!screens) {
        throw std::logic_error("Fernhollow's controllers run only on the screens of its module");
    }
    return *screens;
}

constexpr std::string_view PLAY_AGAIN = "PlayAgain";
constexpr std::string_view TIME_UP_TO_MENU = "TimeUpReturnToMenu";

}  // namespace

ModeController::ModeController(Flow& flow) : BaseController(flow), screens_(screensOf(flow)) {}

ModeController::~ModeController()
{
    // The root may still hold the scene, whose listeners point at this controller.
    stopHearingScene();
}

void ModeController::destroy()
{
    stopHearingScene();
    dropScene();
    close(timeUpScreen_);
    BaseController::destroy();
}

RoundRoad ModeController::road()
{
    RoundRoad made;
    made.difficulty = game().constants.difficultLevel;
    made.record = &game().gameInfo;
    made.sceneNumber = currentSceneNum();
    made.screens = &screens_;
    // Held weakly because the round may keep these callbacks longer than the controller lives; a
    // late press then does nothing.
    runtime::Weak<ModeController> self = this->self<ModeController>();
    made.showMap = [self] {
        if (auto controller = self.lock()) {
            controller->showMap();
        }
    };
    made.startMenu = [self] {
        if (auto controller = self.lock()) {
            controller->startMenu();
        }
    };
    return made;
}

bool ModeController::play(const runtime::Ref<runtime::DisplayObject>& scene)
{
    Game& running = game();
    auto* api = dynamic_cast<IScene*>(scene.get());
    if (!scene || !api) {
        running.log("This scene cannot be played here");
        return false;
    }
    running.host().reportGameState(GameState::PLAYING);
    running.host().log("reportGameState -> GAMESTATE_PLAYING");
    stopHearingScene();
    scene_ = scene;
    sceneApi_ = api;
    timeUpTold_ = false;
    // Subscribed before the scene joins the root, so nothing it sends while being added is missed.
    scene->on(CustomEvents::SCENE_ENDING, this, &ModeController::heardEnding);
    scene->on(CustomEvents::SCENE_FINISHED, this, &ModeController::heardEnd);
    scene->on(CustomEvents::TIME_END, this, &ModeController::onTimeEnd);
    scene->on(CustomEvents::BUTTON_CLICKED, this, &ModeController::heardSceneClick);
    running.root().addChild(scene);
    return true;
}

void ModeController::stopHearingScene()
{
    if (scene_) {
        scene_->offAll(this);
    }
}

void ModeController::dropScene()
{
    stopHearingScene();
    // Both members are given up before `destroy` runs, so a call back into this method finds no
    // scene to destroy again, while `leaving` keeps the object behind `api` alive.
    const runtime::Ref<runtime::DisplayObject> leaving = std::move(scene_);
    IScene* api = sceneApi_;
    sceneApi_ = nullptr;
    if (leaving && api) {
        api->destroy();
        leaving->removeFromParent();
    }
}

void ModeController::startMenu()
{
    switchTo(MENU_CONTROLLER);
}

void ModeController::requestAdvertAfterScene()
{
    game().host().show3rdPartyAd();
    game().host().log("show3rdPartyAd()");
}

void ModeController::heardEnd(runtime::Event& /*event*/)
{
    Game& running = game();
    running.constants.CURRENT_ZOOM_SCALE = 1;
    running.constants.extras.clear();
    running.host().reportGameState(GameState::LEVEL_END);
    // Unsubscribed before the subclass acts, so a repeated end cannot advance the mode twice.
    if (scene_) {
        scene_->off(CustomEvents::SCENE_FINISHED, this, &ModeController::heardEnd);
    }
    sceneFinished();
    requestAdvertAfterScene();
}

void ModeController::heardSceneClick(ButtonEvent& event)
{
    // A mini-game's own buttons ("onMenu") come from the scene, as the bus's come to every controller.
    btnClick(event.data);
}

void ModeController::onTimeEnd(runtime::Event& /*event*/)
{
    // The countdown of a room and the scene itself may both tell the same time-up: it counts once.
    if (!scene_ || timeUpTold_) {
        return;
    }
    // Only `play` clears this, so the flag holds for the rest of the round, even after the screen
    // closes.
    timeUpTold_ = true;
    scene_->off(CustomEvents::TIME_END, this, &ModeController::onTimeEnd);
    close(timeUpScreen_);
    timeUpScreen_ = screens_.timeUp();
    show(timeUpScreen_);
    game().host().show3rdPartyAd();
}

void ModeController::btnClick(const ButtonClick& click)
{
    // The base answers "onMenu" (from a mini-game or the win message) and the music switch.
    BaseController::btnClick(click);
    if (click.name == PLAY_AGAIN && timeUpScreen_) {
        close(timeUpScreen_);
        // Dropped before the replay, since `play` would leave the old scene on the root beneath
        // the new one.
        dropScene();
        replay();
    } else if (click.name == TIME_UP_TO_MENU && timeUpScreen_) {
        close(timeUpScreen_);
        dropScene();
        startMenu();
    }
}

}  // namespace games::fernhollow
