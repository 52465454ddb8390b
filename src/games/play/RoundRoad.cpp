/*
 * Decides whether a round is timed: story mode ignores the difficulty, other modes ignore the
 * table.
 */
#include "games/play/RoundRoad.h"

#include "games/play/RoundTable.h"

namespace games {

bool hasCountdown(const RoundTable& table, GameMode mode, DifficultLevel difficulty)
{
    if (mode == GameMode::STORY) {
        return table.storyCountdown;
    }
    return difficulty != DifficultLevel::CASUAL;
}

}  // namespace games
