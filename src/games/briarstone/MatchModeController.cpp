#include "games/briarstone/MatchModeController.h"

#include "games/core/Game.h"
#include "games/minigames/MatchScene.h"

namespace games::briarstone {
namespace {

constexpr int GEMS_A_LEVEL = 5;
constexpr int FIRST_LIMIT = 60;
constexpr int LIMIT_STEP = 25;
constexpr std::uint32_t LEVELS_A_STEP = 3;
constexpr std::string_view COLOURS[] = {"red", "green", "yellow", "blue", "purple"};

}  // namespace

MatchLevelRules matchLevel(std::uint32_t level)
{
    MatchLevelRules rules;
    const int target = static_cast<int>(level + 1) * GEMS_A_LEVEL;
    for (std::string_view colour : COLOURS) {
        rules.goals.push_back(GoalRow{.target = target, .count = 0, .type = std::string(colour)});
    }
    rules.limit = static_cast<int>(level / LEVELS_A_STEP) * LIMIT_STEP + FIRST_LIMIT;
    return rules;
}

void MatchModeController::created()
{
    // The mode's tutorial shows the match-three picture while this mode runs.
    game().constants.gameMode = GameMode::MATCH_THREE;
    BoardModeController::created();
}

runtime::Ref<GoalBoardScene> MatchModeController::makeLevel(const SceneFile& file, std::uint32_t level)
{
    MatchLevelRules rules = matchLevel(level);
    return runtime::make<MatchScene>(setup(), file, std::move(rules.goals), TimeRow{.limit = rules.limit},
                                     MatchLevel::Endless);
}

void MatchModeController::levelWon()
{
    Game& running = game();
    ++running.gameInfo.matchThreeCount;
    running.save().saveData(running.gameInfo);
}

}  // namespace games::briarstone
