#pragma once
/// The levels of the endless match-three, alike in every game: level n (from 0) asks (n + 1) x 5 gems of each of
/// the five colours, red first, within 60 s and 25 s more every third level.

#include <cstdint>
#include <vector>

#include "games/minigames/rules/Goals.h"
#include "games/minigames/rules/TimeRow.h"

namespace games {

struct EndlessLevel {
    std::vector<GoalRow> goals;
    TimeRow time;
};

EndlessLevel endlessLevel(std::uint32_t level);

}  // namespace games
