/*
 * Runs a chain of generated match-three levels, driven by one number in the record,
 * matchThreeCount. A win raises that count before its pop-up appears, so the pop-up's button has
 * only to start the level the count names. Each level gets a newly read scene file and a new
 * scene, and nothing of the played board is carried over.
 */
#include "games/ashgrove/MatchModeController.h"

#include "games/core/Game.h"
#include "games/flow/Flow.h"
#include "games/flow/MiniGameTutorials.h"
#include "games/minigames/MatchScene.h"
#include "games/minigames/MiniGameTables.h"
#include "games/minigames/SceneFiles.h"
#include "games/minigames/rules/EndlessLevel.h"
#include "games/screens/ScreenSet.h"

namespace games::ashgrove {
namespace {

/// Where the level takes its gem pictures from.
constexpr std::string_view SCENES_FILE = "Json/Scenes.txt";
constexpr std::string_view NEXT = "onPlay";
constexpr std::string_view PLAY_AGAIN = "onPlayAgainTime";

}  // namespace

void MatchModeController::created()
{
    BaseController::created();
    startHoScene(game().gameInfo.matchThreeCount);
}

void MatchModeController::startHoScene(std::uint32_t level)
{
    BaseController::startHoScene(level);
    close(currentScene_);
    Game& running = game();
    auto file = readSceneFile(running, SCENES_FILE);
    if (!file) {
        // The log tells what is missing; without gem pictures there is no level to play.
        switchTo(MENU_CONTROLLER);
        // Returning here leaves currentScene_ closed while the menu takes over.
        return;
    }
    EndlessLevel made = endlessLevel(level);
    MiniGameSetup setup{running, ashgroveMiniGames(), miniGameTutorials(screenSet())};
    currentScene_ = runtime::make<MatchScene>(std::move(setup), std::move(*file), std::move(made.goals), made.time,
                                              MatchLevel::Endless);
    show(currentScene_);
}

void MatchModeController::btnClick(const ButtonClick& click)
{
    BaseController::btnClick(click);
    // One path serves both buttons because the count already holds the answer: won at 4, it reads
    // 5 and level 5 starts; lost at 4, it still reads 4.
    if (click.name == NEXT || click.name == PLAY_AGAIN) {
        close(popUpScreen_);
        startHoScene(game().gameInfo.matchThreeCount);
    }
}

void MatchModeController::onSceneFinished(runtime::Event& event)
{
    BaseController::onSceneFinished(event);
    Game& running = game();
    // Raised before the save, so that the stored record already names the next level.
    ++running.gameInfo.matchThreeCount;
    running.save().saveData(running.gameInfo);
    ScreenSet* screens = screenSet();
    popUpScreen_ = screens ? screens->winScreen() : nullptr;
    show(popUpScreen_);
}

void MatchModeController::readyAfterScene(runtime::PicturesAhead& into)
{
    if (const ScreenSet* screens = screenSet()) {
        screens->readyWinScreen(into);
    }
}

}  // namespace games::ashgrove
