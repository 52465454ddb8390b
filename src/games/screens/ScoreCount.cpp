/*
 * Counts in whole steps with no clock of its own: the caller repeats `stepTime` until it returns
 * false, then `stepTotal`.
 */
#include "games/screens/ScoreCount.h"

#include <algorithm>
#include <cstdlib>

namespace games {

// `time_` must stay declared before `total_`, which is worked out from the clamped time and not
// from the argument.
ScoreCount::ScoreCount(int levelScore, int time, int mark, Steps steps)
    : score_(levelScore), time_(std::max(time, 0)), total_(mark - levelScore - time_ * steps.pointsPerUnit),
      mark_(mark), steps_(steps)
{
}

bool ScoreCount::stepTime()
{
    if (time_ <= 0) {
        return false;
    }
    const int taken = std::min(steps_.timeUnits, time_);
    time_ -= taken;
    score_ += taken * steps_.pointsPerUnit;
    return true;
}

bool ScoreCount::stepTotal()
{
    if (!totalLeft()) {
        return false;
    }
    const int sign = score_ > 0 ? 1 : -1;
    // The last step takes what is left: 10 points in steps of 4 move as 4, 4 and 2.
    const int moved = std::min(steps_.total, std::abs(score_));
    score_ -= sign * moved;
    // The total never passes its mark, whichever way it runs.
    total_ = sign > 0 ? std::min(total_ + moved, mark_) : std::max(total_ - moved, mark_);
    return true;
}

}  // namespace games
