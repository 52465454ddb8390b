#pragma once
/// What wrong taps and hints cost: the count of taps that find nothing, and the points and seconds a game takes
/// for them.

#include "games/core/DifficultLevel.h"
#include "games/play/rules/Scores.h"

namespace games {

/// Taps that find nothing are free up to this many in a row; the next one is penalised and starts the count again.
inline constexpr int FREE_WRONG_TAPS = 3;
inline constexpr int WRONG_TAP_POINTS = 10;
inline constexpr int WRONG_TAP_SECONDS = 5;

/// Counts taps that find nothing since a find, a double tap or the last penalty.
class WrongTaps {
public:
    /// Counts one; answers whether this one is penalised (and then starts again from 0).
    bool count();
    void reset() { count_ = 0; }
    int counted() const { return count_; }

private:
    int count_ = 0;
};

/// The total after a penalised wrong tap: 10 points off, never below 0.
int totalAfterWrongTap(int total);

/// What a game's hint costs.
struct HintPenalty {
    /// Seconds off the countdown, when the round has one, at normal and expert difficulty.
    int normalSeconds = 5;
    int expertSeconds = 10;
    /// Points taken, and from which field; the sum shown never falls below 0.
    int points = 0;
    ScoreField field = ScoreField::Total;
};

int hintSeconds(const HintPenalty& penalty, DifficultLevel difficulty);

}  // namespace games
