/*
 * Works out when a wrong tap costs something and how much taps and hints take.
 */
#include "games/play/rules/Penalties.h"

#include <algorithm>

namespace games {

bool WrongTaps::count()
{
    ++count_;
    // Taps one to three are free; the fourth answers true and clears the count.
    if (count_ > FREE_WRONG_TAPS) {
        count_ = 0;
        return true;
    }
    return false;
}

int totalAfterWrongTap(int total)
{
    // A total of 7 drops to 0, not to -3.
    return std::max(total - WRONG_TAP_POINTS, 0);
}

int hintSeconds(const HintPenalty& penalty, DifficultLevel difficulty)
{
    switch (difficulty) {
    case DifficultLevel::CASUAL:
        return 0;
    case DifficultLevel::NORMAL:
        return penalty.normalSeconds;
    case DifficultLevel::EXPERT:
        return penalty.expertSeconds;
    }
    return 0;
}

}  // namespace games
