#pragma once
/// The game's two score fields as one `Scores` value, read from its play state and written back.

#include "games/core/Constants.h"
#include "games/play/rules/Scores.h"

namespace games {

inline Scores scoresOf(const Constants& constants)
{
    return {constants.SCORE_POINTS, constants.TEMP_SCORE_POINTS};
}

inline void keepScores(Constants& constants, const Scores& scores)
{
    constants.SCORE_POINTS = scores.total;
    constants.TEMP_SCORE_POINTS = scores.level;
}

inline void addScore(Constants& constants, ScoreField field, int points)
{
    Scores scores = scoresOf(constants);
    addPoints(scores, field, points);
    keepScores(constants, scores);
}

}  // namespace games
