/*
 * Grades a round by its share of time left and passes on only better results.
 */
#include "games/play/rules/Stars.h"

namespace games {

int starsFor(int secondsLeft, int fullTime, StarBounds bounds)
{
    if (fullTime <= 0) {
        return 1;
    }
    // The cast keeps the fraction: 45 of 100 gives 0.45, not 0.
    const double share = static_cast<double>(secondsLeft) / fullTime;
    if (share >= bounds.three) {
        return 3;
    }
    return share >= bounds.two ? 2 : 1;
}

std::optional<int> betterStars(int stored, int earned)
{
    if (earned > stored) {
        return earned;
    }
    return std::nullopt;
}

}  // namespace games
