/*
 * Plays numbered match-three levels in a loop: the number is read from the record, turned into
 * goals and time, and raised on a win. The win message's button leads to the next level, while a
 * replay runs the same number again.
 */
#include "games/fernhollow/MatchController.h"

#include "games/core/Game.h"
#include "games/minigames/MatchScene.h"
#include "games/minigames/MiniGameTables.h"
#include "games/minigames/SceneFiles.h"
#include "games/minigames/rules/EndlessLevel.h"
#include "games/screens/ScreenSet.h"

namespace games::fernhollow {
namespace {

constexpr std::string_view NEXT_LEVEL = "onPlay";
constexpr std::string_view SCENE_FILE = "Json/Scenes.txt";

}  // namespace

void MatchController::created()
{
    ModeController::created();
    Game& running = game();
    running.constants.gameMode = GameMode::MATCH_THREE;
    level_ = running.gameInfo.matchThreeCount;
    if (level_ == 0) {
        // A new game starts from the first level, which is kept at once.
        running.save().saveData(running.gameInfo);
    }
    startLevel();
}

void MatchController::startLevel()
{
    Game& running = game();
    // The file is read anew for each level because the scene takes it over by move; without it the
    // mode returns to the menu.
    auto file = readSceneFile(running, SCENE_FILE);
    if (!file) {
        startMenu();
        return;
    }
    EndlessLevel level = endlessLevel(level_);
    play(runtime::make<games::MatchScene>(MiniGameSetup{running, fernhollowMiniGames(), nullptr}, std::move(*file),
                                          std::move(level.goals), level.time, games::MatchLevel::Endless));
}

void MatchController::sceneFinished()
{
    Game& running = game();
    dropScene();
    // Raised and saved before the win message shows, so leaving from there keeps the progress:
    // winning level 0 stores 1.
    ++level_;
    running.gameInfo.matchThreeCount = level_;
    running.save().saveData(running.gameInfo);
    winScreen_ = screens().winScreen();
    show(winScreen_);
}

void MatchController::btnClick(const ButtonClick& click)
{
    ModeController::btnClick(click);
    // The name alone is not enough: the click counts only while a win screen is held.
    if (click.name == NEXT_LEVEL && winScreen_) {
        close(winScreen_);
        startLevel();
    }
}

void MatchController::readyAfterScene(runtime::PicturesAhead& into)
{
    screens().readyWinScreen(into);
}

}  // namespace games::fernhollow
