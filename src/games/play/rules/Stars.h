#pragma once
/// Stars for a story round: the more of the countdown is left at the end, the more stars.

#include <optional>

namespace games {

/// The shares of the full time left at or above which a round earns three and two stars.
struct StarBounds {
    double three = 0.85;
    double two = 0.45;
};

/// Stars for `secondsLeft` (what the countdown last showed) of `fullTime`: 3, 2 or 1.
int starsFor(int secondsLeft, int fullTime, StarBounds bounds = {});

/// The stars to store after a round: the new number only when it beats the stored one, else none (nothing to
/// store, nothing to save).
std::optional<int> betterStars(int stored, int earned);

}  // namespace games
