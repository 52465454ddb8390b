#pragma once
/// The levels of Fernhollow's endless match-three: every level asks for the same number of gems of each of the
/// five colours, five more at each level, and gives more time every third level.

#include <cstdint>
#include <vector>

#include "games/minigames/rules/Goals.h"
#include "games/minigames/rules/TimeRow.h"

namespace games::fernhollow {

struct EndlessLevel {
    std::vector<GoalRow> goals;
    TimeRow time;
};

/// Level `level`, from 0.
EndlessLevel endlessLevel(std::uint32_t level);

}  // namespace games::fernhollow
