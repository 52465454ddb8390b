/*
 * Changes one part of a score at a time and writes numbers as text.
 */
#include "games/play/rules/Scores.h"

namespace games {

namespace {

int& fieldOf(Scores& scores, ScoreField field)
{
    return field == ScoreField::Level ? scores.level : scores.total;
}

}  // namespace

void addPoints(Scores& scores, ScoreField field, int points)
{
    fieldOf(scores, field) += points;
}

void takePoints(Scores& scores, ScoreField field, int points)
{
    fieldOf(scores, field) -= points;
    // The sum is tested, not the field: with total 30 and level 5, taking 20 from the level leaves
    // level -15 and shown 15.
    if (scores.shown() < 0) {
        scores = {};
    }
}

std::string scoreText(int points, Digits digits)
{
    std::string text = std::to_string(points);
    if (digits == Digits::AtLeastTwo && points >= 0 && points < 10) {
        text.insert(text.begin(), '0');
    }
    return text;
}

}  // namespace games
