/*
 * Supplies the match-three levels for the shared board loop: it makes each level from the endless
 * rules and, on a win, moves the record on.
 */
#include "games/briarstone/MatchModeController.h"

#include "games/core/Game.h"
#include "games/minigames/MatchScene.h"
#include "games/minigames/rules/EndlessLevel.h"

namespace games::briarstone {

void MatchModeController::created()
{
    // The mode's tutorial shows the match-three picture while this mode runs.
    game().constants.gameMode = GameMode::MATCH_THREE;
    BoardModeController::created();
}

runtime::Ref<GoalBoardScene> MatchModeController::makeLevel(const SceneFile& file, std::uint32_t level)
{
    EndlessLevel made = endlessLevel(level);
    return runtime::make<MatchScene>(setup(), file, std::move(made.goals), made.time, MatchLevel::Endless);
}

void MatchModeController::levelWon()
{
    Game& running = game();
    // Runs before the win window shows, so the next level already reads the new number: winning
    // level 3 stores 4, and level 4 follows. Saving here keeps the win even if the player leaves
    // at that window.
    ++running.gameInfo.matchThreeCount;
    running.save().saveData(running.gameInfo);
}

}  // namespace games::briarstone
