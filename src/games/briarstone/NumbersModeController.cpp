#include "games/briarstone/NumbersModeController.h"

#include <string>

#include "games/minigames/NumberScene.h"

namespace games::briarstone {

runtime::Ref<GoalBoardScene> NumbersModeController::makeLevel(const SceneFile& file, std::uint32_t /*level*/)
{
    // Every level is the same training board: the number reached changes nothing of it.
    std::vector<GoalRow> goals{GoalRow{.target = 1, .count = 0, .type = std::to_string(GOAL_TILE)}};
    return runtime::make<NumberScene>(setup(), file, std::move(goals), TimeRow{.limit = 0}, std::nullopt, true);
}

}  // namespace games::briarstone
