/*
 * Checks the small rule types that decide a level, with no scene behind them. Goals counts hits
 * per row, TimeRow turns seconds left into stars, Countdown runs down one tick at a time, and
 * OutcomeLatch keeps the first outcome it is given. Each test drives one type by direct calls and
 * reads its state back.
 */
#include "games/minigames/rules/Goals.h"

#include <gtest/gtest.h>

#include "games/minigames/rules/Countdown.h"
#include "games/minigames/rules/Outcome.h"
#include "games/minigames/rules/TimeRow.h"

namespace games {
namespace {

TEST(Goals, CountEveryRowOfATypePastItsTargetAndResolveWhenAllAreReached)
{
    Goals goals({{2, 7, "red"}, {1, 0, "green"}, {1, 0, "red"}});
    EXPECT_EQ(goals.rows()[0].text(), "0/2") << "a level starts from zero whatever its rows held";
    EXPECT_EQ(goals.hit("red"), (std::vector<std::size_t>{0, 2}));
    EXPECT_TRUE(goals.hit("blue").empty());
    EXPECT_FALSE(goals.resolved());
    goals.hit("red");
    goals.hit("red");
    goals.hit("green");
    EXPECT_TRUE(goals.resolved());
    EXPECT_EQ(goals.rows()[0].text(), "3/2");
    // Rows count on past their target: three red hits leave both red rows at 3 and the green hit
    // leaves 1, so the points are 7.
    EXPECT_EQ(goals.points(), 3 + 1 + 3);
    EXPECT_TRUE(Goals({}).resolved());
}

TEST(TimeRow, StarsFollowTheSecondsUsedWithTheBoundsIncluded)
{
    const TimeRow row{140, 98, 49};
    struct Case {
        int left;
        int stars;
    };
    // Stars go by seconds used, not left: 42 left of 140 is 98 used and still two stars, while 41
    // left is 99 used and earns one.
    const Case cases[] = {{100, 3}, {91, 3}, {90, 2}, {50, 2}, {42, 2}, {41, 1}, {10, 1}, {150, 3}};
    for (const Case& c : cases) {
        EXPECT_EQ(row.stars(140, c.left), c.stars) << c.left << " left";
    }
    EXPECT_EQ((TimeRow{60}).stars(60, 59), 1);
}

TEST(Countdown, EndsOnceOnTheTickThatReachesZeroAndThenHoldsStill)
{
    Countdown bar(60);
    EXPECT_EQ(bar.shareBeforeTick(), 1.0);
    int ends = 0;
    int ticks = 0;
    while (ticks < 100) {
        ++ticks;
        if (bar.tick()) {
            ++ends;
            break;
        }
    }
    EXPECT_EQ(ticks, 60);
    EXPECT_EQ(bar.left(), 0);
    EXPECT_FALSE(bar.tick());
    bar.setLeft(10);
    EXPECT_EQ(bar.left(), 0) << "an ended bar takes no more seconds";
    EXPECT_EQ(ends, 1);

    Countdown bonus(20);
    bonus.add(10);
    // The share is taken against the starting 20 seconds, so 30 / 20 goes above one.
    EXPECT_EQ(bonus.shareBeforeTick(), 1.5);
}

TEST(OutcomeLatch, TheFirstOutcomeStands)
{
    OutcomeLatch won;
    EXPECT_TRUE(won.settle(Outcome::Won));
    EXPECT_FALSE(won.settle(Outcome::TimedOut));
    EXPECT_FALSE(won.settle(Outcome::Skipped));
    EXPECT_EQ(won.value(), Outcome::Won);
    EXPECT_TRUE(won.finishing());

    OutcomeLatch lost;
    EXPECT_TRUE(lost.settle(Outcome::TimedOut));
    EXPECT_FALSE(lost.settle(Outcome::Won));
    EXPECT_FALSE(lost.finishing());
}

}  // namespace
}  // namespace games
