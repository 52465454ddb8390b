#include "games/ashgrove/MatchModeController.h"

#include <array>

#include "games/core/Game.h"
#include "games/flow/Flow.h"
#include "games/flow/MiniGameTutorials.h"
#include "games/minigames/MatchScene.h"
#include "games/minigames/MiniGameTables.h"
#include "games/minigames/SceneFiles.h"
#include "games/screens/ScreenSet.h"

namespace games::ashgrove {
namespace {

constexpr std::array<std::string_view, 5> COLOURS = {"red", "green", "yellow", "blue", "purple"};
/// Each level asks this many more of every colour than the one before.
constexpr int GEMS_A_LEVEL = 5;
/// The time grows by a step every few levels.
constexpr int SECONDS = 60;
constexpr int SECONDS_STEP = 25;
constexpr std::uint32_t LEVELS_A_STEP = 3;

/// Where the level takes its gem pictures from.
constexpr std::string_view SCENES_FILE = "Json/Scenes.txt";
constexpr std::string_view NEXT = "onPlay";
constexpr std::string_view PLAY_AGAIN = "onPlayAgainTime";

}  // namespace

EndlessLevel EndlessLevel::of(std::uint32_t level)
{
    EndlessLevel made;
    const int target = static_cast<int>(level + 1) * GEMS_A_LEVEL;
    for (const std::string_view colour : COLOURS) {
        made.goals.push_back(GoalRow{target, 0, std::string(colour)});
    }
    made.time.limit = static_cast<int>(level / LEVELS_A_STEP) * SECONDS_STEP + SECONDS;
    return made;
}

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
        return;
    }
    EndlessLevel made = EndlessLevel::of(level);
    MiniGameSetup setup{running, ashgroveMiniGames(), miniGameTutorials(screenSet())};
    currentScene_ = runtime::make<MatchScene>(std::move(setup), std::move(*file), std::move(made.goals), made.time,
                                              MatchLevel::Endless);
    show(currentScene_);
}

void MatchModeController::btnClick(const ButtonClick& click)
{
    BaseController::btnClick(click);
    if (click.name == NEXT || click.name == PLAY_AGAIN) {
        close(popUpScreen_);
        startHoScene(game().gameInfo.matchThreeCount);
    }
}

void MatchModeController::onSceneFinished(runtime::Event& event)
{
    BaseController::onSceneFinished(event);
    Game& running = game();
    ++running.gameInfo.matchThreeCount;
    running.save().saveData(running.gameInfo);
    ScreenSet* screens = screenSet();
    popUpScreen_ = screens ? screens->winScreen() : nullptr;
    show(popUpScreen_);
}

}  // namespace games::ashgrove
