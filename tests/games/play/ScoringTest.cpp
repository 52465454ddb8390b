/*
 * Tests the arithmetic of a round on plain values, without a game or a stage: wrong taps,
 * penalties and their floors, score texts, and bars moved tick by tick. Each test builds its own
 * state.
 */
#include <gtest/gtest.h>

#include "games/core/TimerTextField.h"
#include "games/play/rules/BarSteps.h"
#include "games/play/rules/Penalties.h"
#include "games/play/rules/Scores.h"

namespace games {
namespace {

TEST(Scoring, TheFourthWrongTapInARowIsPenalisedAndStartsTheCountAgain)
{
    WrongTaps taps;
    EXPECT_FALSE(taps.count());
    EXPECT_FALSE(taps.count());
    // Had the reset kept the two taps before it, the second tap after it would already be the
    // fourth and be penalised.
    taps.reset();
    EXPECT_FALSE(taps.count());
    EXPECT_FALSE(taps.count());
    EXPECT_FALSE(taps.count());
    EXPECT_TRUE(taps.count());
    EXPECT_EQ(taps.counted(), 0);
    EXPECT_EQ(totalAfterWrongTap(7), 0);
    EXPECT_EQ(totalAfterWrongTap(25), 15);
}

TEST(Scoring, PenaltiesNeverTakeTheCountdownBelowItsLastSecondOrTheScoreBelowZero)
{
    EXPECT_EQ(secondsAfterPenalty(30, 10), 20);
    EXPECT_EQ(secondsAfterPenalty(3, 10), LOWEST_COUNTDOWN);
    EXPECT_EQ(secondsAfterPenalty(-1, 5), LOWEST_COUNTDOWN);

    const HintPenalty hint{5, 10, 10, ScoreField::Level};
    EXPECT_EQ(hintSeconds(hint, DifficultLevel::CASUAL), 0);
    EXPECT_EQ(hintSeconds(hint, DifficultLevel::NORMAL), 5);
    EXPECT_EQ(hintSeconds(hint, DifficultLevel::EXPERT), 10);

    // The floor holds for the sum, not for the level: 40 and 5 less 10 still make 35, so the level
    // may drop to -5. Below, 0 and 5 would make -5, so the level stops at 0.
    Scores kept{40, 5};
    takePoints(kept, ScoreField::Level, 10);
    EXPECT_EQ(kept.total, 40);
    EXPECT_EQ(kept.level, -5);
    Scores floored{0, 5};
    takePoints(floored, ScoreField::Level, 10);
    EXPECT_EQ(floored.shown(), 0);
    EXPECT_EQ(floored.level, 0);
    EXPECT_EQ(scoreText(floored.shown(), Digits::AtLeastTwo), "00");
    Scores total{30, 0};
    takePoints(total, ScoreField::Total, 50);
    EXPECT_EQ(total.total, 0);
}

TEST(Scoring, ScoreTextsPadOnlySingleDigitsWhenAsked)
{
    EXPECT_EQ(scoreText(7, Digits::Plain), "7");
    EXPECT_EQ(scoreText(7, Digits::AtLeastTwo), "07");
    EXPECT_EQ(scoreText(125, Digits::AtLeastTwo), "125");
    Scores scores;
    addPoints(scores, ScoreField::Level, 25);
    addPoints(scores, ScoreField::Total, 9);
    EXPECT_EQ(scores.shown(), 34);
}

TEST(Scoring, ASlotScoreFallsEverySecondTickFromNineToThree)
{
    // Indexed by the ticks already made: entry 0 is the value before the first tick, and the value
    // first reaches 3 after 12.
    const int byTicks[] = {9, 9, 8, 8, 7, 7, 6, 6, 5, 5, 4, 4, 3, 3, 3};
    BarSteps slot = slotScoreSteps();
    for (int ticks = 0; ticks < 15; ++ticks) {
        EXPECT_EQ(slot.value(), byTicks[ticks]) << ticks;
        EXPECT_EQ(slot.done(), ticks >= 12) << ticks;
        slot.tick();
    }
    EXPECT_EQ(slot.steps(), 6);
}

TEST(Scoring, ABarOfEveryTickEmptiesAtItsLastTickAndThenStops)
{
    BarSteps bar(150, 0, 1);
    // Makes 149 ticks, so the bar is one short of empty. The 150th still answers true because it
    // moves the bar; the one after it changes nothing and answers false.
    for (int tick = 1; tick < 150; ++tick) {
        EXPECT_TRUE(bar.tick());
    }
    EXPECT_FALSE(bar.done());
    EXPECT_TRUE(bar.tick());
    EXPECT_TRUE(bar.done());
    EXPECT_DOUBLE_EQ(bar.fill(), 0);
    EXPECT_FALSE(bar.tick());
    EXPECT_EQ(bar.value(), 0);
}

}  // namespace
}  // namespace games
