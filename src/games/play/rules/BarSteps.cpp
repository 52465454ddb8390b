/*
 * Turns ticks into a countdown that freezes once it reaches its end.
 */
#include "games/play/rules/BarSteps.h"

#include <algorithm>

namespace games {

BarSteps::BarSteps(int start, int end, int every) : start_(start), end_(end), every_(std::max(every, 1)), value_(start)
{
}

bool BarSteps::tick()
{
    if (done_) {
        return false;
    }
    // With every at 2, odd ticks pass and even ones step, so 9 reaches 3 at tick 12.
    const bool steps = ticks_ % every_ == 0;
    if (steps) {
        --value_;
    }
    if (value_ <= end_) {
        done_ = true;
    }
    ++ticks_;
    return steps;
}

}  // namespace games
