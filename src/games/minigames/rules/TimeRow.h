#pragma once
/// A goal-board level's time: its limit in seconds and, where the level gives stars, the most seconds used that
/// still earn three and two stars.

#include <optional>

namespace games {

struct TimeRow {
    int limit = 0;
    std::optional<int> twoStarsWithin;
    std::optional<int> threeStarsWithin;

    bool operator==(const TimeRow&) const = default;

    /// Stars for finishing with `secondsLeft` of `full` seconds: three when the time used is at most the three-star
    /// bound, two when at most the two-star bound, else one. A row without bounds gives one.
    int stars(int full, int secondsLeft) const
    {
        const int used = full - secondsLeft;
        if (threeStarsWithin && used <= *threeStarsWithin) {
            return 3;
        }
        return twoStarsWithin && used <= *twoStarsWithin ? 2 : 1;
    }
};

}  // namespace games
