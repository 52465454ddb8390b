#pragma once
/// The points a round adds and takes, apart from where a game keeps them: a running total, and the points of
/// the level in progress that one game keeps apart until the level ends. The panel shows their sum.

#include <string>

namespace games {

struct Scores {
    int total = 0;
    int level = 0;

    int shown() const { return total + level; }
};

/// Which of the two a game's finds and bonus gems add to.
enum class ScoreField { Total, Level };

/// How a score text writes a number: as it is, or with a "0" before a single digit.
enum class Digits { Plain, AtLeastTwo };

void addPoints(Scores& scores, ScoreField field, int points);

/// Takes points off `field`; when the sum shown would fall below 0, both are set to 0.
void takePoints(Scores& scores, ScoreField field, int points);

std::string scoreText(int points, Digits digits);

}  // namespace games
