/*
 * Plays goal-board levels in a loop that subclasses fill in through makeLevel() and levelWon().
 * Control runs from created() to a delayed dataInited(), which reads the scene file into file_,
 * and on to startHoScene(), which needs that file. A finished level passes through levelWon()
 * before the win window shows, and btnClick() then starts the next one from the count in the
 * record.
 */
#include "games/briarstone/BoardModeController.h"

#include "games/briarstone/TownScreens.h"
#include "games/core/Game.h"
#include "games/flow/Flow.h"
#include "games/minigames/MiniGameTables.h"
#include "games/minigames/SceneFiles.h"
#include "games/screens/ScreenSet.h"
#include "games/screens/TutorialPopup.h"

namespace games::briarstone {
namespace {

constexpr std::string_view NEXT_LEVEL = "onPlay";
constexpr std::string_view PLAY_AGAIN = "onPlayAgainTime";

}  // namespace

BoardModeController::BoardModeController(Flow& flow, std::string_view sceneFile)
    : BaseController(flow), screens_(townScreens(flow)), sceneFile_(sceneFile)
{
}

void BoardModeController::created()
{
    BaseController::created();
    // The callback holds a bare `this`, so destroy() has to cancel it through loading_.
    loading_ = game().tweens().delayedCall(0, [this] { dataInited(); });
}

void BoardModeController::dataInited()
{
    Game& running = game();
    file_ = readSceneFile(running, sceneFile_);
    if (!file_) {
        switchTo(MENU_CONTROLLER);
        // Leaves before startHoScene(), which dereferences file_ without a check.
        return;
    }
    startHoScene(running.gameInfo.matchThreeCount);
}

MiniGameSetup BoardModeController::setup()
{
    // Briarstone's levels open no tutorial pages of their own: the mode's tutorial is the controller's.
    return MiniGameSetup{game(), briarstoneMiniGames(), [](std::string_view) { return nullptr; }};
}

void BoardModeController::startHoScene(std::uint32_t scene)
{
    BaseController::startHoScene(scene);
    currentScene_ = makeLevel(*file_, scene);
    show(currentScene_);
    if (showTut_) {
        // Cleared at the first level, so later levels of this controller open without the
        // tutorial.
        showTut_ = false;
        runtime::Ref<BaseScene> tutorial = runtime::make<TutorialMatchNum>(screens_);
        show(tutorial);
    }
}

GoalBoardScene* BoardModeController::level() const
{
    return dynamic_cast<GoalBoardScene*>(currentScene());
}

void BoardModeController::onSceneFinished(runtime::Event& event)
{
    BaseController::onSceneFinished(event);
    levelWon();
    popUpScreen_ = screens_.winScreen();
    show(popUpScreen_);
}

void BoardModeController::btnClick(const ButtonClick& click)
{
    BaseController::btnClick(click);
    // The base sees the click first; if that led to destroy(), no further level may be started
    // here.
    if (destroyed_) {
        return;
    }
    if (click.name == NEXT_LEVEL) {
        close(popUpScreen_);
        // The count is read afresh: after levelWon() has raised it from 4 to 5, level 5 starts,
        // while a replay after a loss finds 4 again.
        startHoScene(game().gameInfo.matchThreeCount);
    } else if (click.name == PLAY_AGAIN) {
        close(popUpScreen_);
        close(currentScene_);
        startHoScene(game().gameInfo.matchThreeCount);
    }
}

void BoardModeController::destroy()
{
    if (!destroyed_) {
        destroyed_ = true;
        loading_.cancel();
    }
    BaseController::destroy();
}

void BoardModeController::readyAfterScene(runtime::PicturesAhead& into)
{
    screens_.readyWinScreen(into);
}

}  // namespace games::briarstone
