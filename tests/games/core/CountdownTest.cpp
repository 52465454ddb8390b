/*
 * Follows a countdown label and a scale pulse on a clock moved by hand. The label counts only
 * while the game's ticker runs, so the tests start the ticker, advance by TICK_MS and read the
 * text after each tick. Both the countdown and the pulse report their end on the game's bus, where
 * listeners count it.
 */
#include "games/core/TimerTextField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/core/GameHarness.h"
#include "games/core/Pulse.h"

namespace games {
namespace {

using testing::GameHarness;

struct CountdownFixture : ::testing::Test {
    GameHarness harness;
    int ends = 0;
    runtime::Ref<runtime::Object> endedBy;

    void SetUp() override
    {
        harness.game->bus().listen(CustomEvents::TIME_END, nullptr, [this](runtime::Event& event) {
            ++ends;
            // Keeps a reference to the reporting object, so that a test can tell which countdown
            // ended.
            endedBy = objectOf(event);
        });
    }

    /// The labels shown after each of `ticks` seconds.
    std::vector<std::string> shownOver(TimerTextField& countdown, int ticks)
    {
        std::vector<std::string> shown;
        for (int tick = 0; tick < ticks; ++tick) {
            harness.advance(TimeManager::TICK_MS);
            shown.push_back(countdown.label().text());
        }
        return shown;
    }
};

TEST_F(CountdownFixture, ShowsEachSecondDownToZeroAndReportsTheEndOneTickLater)
{
    // 3.9 is cut to 3, yet four ticks pass before it is used up, for the first shows 00:03 and the
    // fourth 00:00; secondsLeft counts these ticks.
    auto countdown = runtime::make<TimerTextField>(*harness.game, 3.9);
    harness.game->ticker().startTime();
    EXPECT_EQ(countdown->label().text(), "");
    EXPECT_EQ(countdown->secondsLeft(), 4);

    EXPECT_EQ(shownOver(*countdown, 4), (std::vector<std::string>{"00:03", "00:02", "00:01", "00:00"}));
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(countdown->secondsLeft(), 0);
    EXPECT_EQ(shownOver(*countdown, 1), (std::vector<std::string>{"00:00"}));
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(endedBy, countdown);
    EXPECT_EQ(countdown->sTime(), -1);
    EXPECT_TRUE(harness.game->ticker().isStop());

    // The end stopped the ticker; started again, it must not report the same countdown twice.
    harness.game->ticker().startTime();
    shownOver(*countdown, 3);
    EXPECT_EQ(ends, 1);
}

TEST_F(CountdownFixture, ANegativeTimeEndsAtTheFirstTick)
{
    auto countdown = runtime::make<TimerTextField>(*harness.game, -5);
    harness.game->ticker().startTime();
    EXPECT_EQ(shownOver(*countdown, 1), (std::vector<std::string>{"00:00"}));
    EXPECT_EQ(ends, 1);
}

TEST_F(CountdownFixture, DestroyingItStopsTheTickerAndItsCount)
{
    auto countdown = runtime::make<TimerTextField>(*harness.game, 150);
    harness.game->root().addChild(countdown);
    harness.game->ticker().startTime();
    EXPECT_EQ(shownOver(*countdown, 1), (std::vector<std::string>{"02:30"}));
    countdown->destroy();
    EXPECT_TRUE(harness.game->ticker().isStop());
    EXPECT_EQ(countdown->parent(), nullptr);
    harness.game->ticker().startTime();
    shownOver(*countdown, 2);
    // The one tick before the destroy took 150 to 149; the two after it change nothing.
    EXPECT_EQ(countdown->sTime(), 149);
}

TEST(Countdown, FormatsMinutesAndSecondsWrappingPastAnHour)
{
    EXPECT_EQ(TimerTextField::format(0), "00:00");
    EXPECT_EQ(TimerTextField::format(59), "00:59");
    EXPECT_EQ(TimerTextField::format(150), "02:30");
    // 3605 seconds are 60 minutes and 5 seconds, and the minutes start again from 0 at 60.
    EXPECT_EQ(TimerTextField::format(3605), "00:05");
}

TEST(Pulse, PulsesTheScaleAndReportsWhenItEndsBackAtRest)
{
    GameHarness harness;
    auto tile = runtime::make<runtime::Sprite>();
    int completed = 0;
    harness.game->bus().listen(CustomEvents::TWEEN_COMPLETE, nullptr, [&] { ++completed; });
    scaleTween(*harness.game, *tile, {.times = 3, .seconds = 0.4, .scaleX = 1.4, .scaleY = 1.4});
    harness.advance(400);
    EXPECT_DOUBLE_EQ(tile->scaleX(), 1.4);
    // Three pulses out and back are six legs of 400 ms, 2400 in all: at 2350 the end is still to
    // come, at 2450 it has been reported.
    harness.advance(1950);
    EXPECT_EQ(completed, 0);
    harness.advance(100);
    EXPECT_EQ(completed, 1);
    EXPECT_DOUBLE_EQ(tile->scaleX(), 1);
    EXPECT_DOUBLE_EQ(tile->scaleY(), 1);
}

}  // namespace
}  // namespace games
