/*
 * Checks a one-second ticker whose pauses are held by PauseHold objects. The ticker runs when it
 * has been started and no hold is left on it; starting and holding are independent and may come in
 * either order. The fixture moves the scheduler by hand and writes down the time of each tick
 * heard.
 */
#include "games/core/TimeManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "games/core/CustomEvents.h"
#include "runtime/time/Scheduler.h"
#include "runtime/time/Timers.h"

namespace games {
namespace {

struct TickerFixture : ::testing::Test {
    runtime::Scheduler scheduler;
    runtime::Timers timers{scheduler};
    runtime::Ref<TimeManager> ticker = runtime::make<TimeManager>(timers);
    std::vector<double> ticks;

    void SetUp() override
    {
        ticker->listen(CustomEvents::TIME_TICK, nullptr, [this](runtime::Event& event) {
            EXPECT_EQ(objectOf(event), ticker);
            ticks.push_back(scheduler.nowMs());
        });
    }
};

TEST_F(TickerFixture, TicksEverySecondOnceStartedAndAWholeSecondAfterEachPause)
{
    scheduler.advanceTo(1500);
    EXPECT_TRUE(ticks.empty());
    EXPECT_TRUE(ticker->isStop());

    ticker->startTime();
    // A second start must not add a second timer, which would double the ticks.
    ticker->startTime();
    scheduler.advanceTo(3700);
    EXPECT_EQ(ticks, (std::vector<double>{2500, 3500}));

    PauseHold hold = ticker->hold();
    EXPECT_TRUE(ticker->isPause());
    scheduler.advanceTo(6000);
    // The 200 ms run since the tick at 3500 are dropped: counting begins anew at 6000, so the next
    // tick comes at 7000 and not at 6800.
    hold.release();
    scheduler.advanceTo(7100);
    EXPECT_EQ(ticks, (std::vector<double>{2500, 3500, 7000}));

    ticker->stopTime();
    scheduler.advanceTo(9000);
    EXPECT_EQ(ticks.size(), 3U);
}

TEST_F(TickerFixture, AResumeLiftsOnlyItsOwnPause)
{
    ticker->startTime();
    PauseHold host = ticker->hold();
    PauseHold pauseScreen = ticker->hold();
    host.release();
    // Releasing twice must not lift the pause screen's hold as well.
    host.release();
    scheduler.advanceTo(5000);
    EXPECT_TRUE(ticks.empty());
    EXPECT_TRUE(ticker->isPause());

    // Moving hands the pause over without lifting it. The last owner, dropped, ends with its
    // block, and its destructor is what releases the ticker at 5000.
    PauseHold moved = std::move(pauseScreen);
    EXPECT_FALSE(pauseScreen.held());
    {
        const PauseHold dropped = std::move(moved);
    }
    EXPECT_FALSE(ticker->isPause());
    scheduler.advanceTo(6100);
    EXPECT_EQ(ticks, (std::vector<double>{6000}));
}

TEST_F(TickerFixture, APauseTakenWhileStoppedKeepsTheNextLevelStill)
{
    PauseHold menu = ticker->hold();
    ticker->startTime();
    scheduler.advanceTo(3000);
    EXPECT_TRUE(ticks.empty());
    // Started but held is a state of its own: neither stopped nor running.
    EXPECT_FALSE(ticker->isStop());
    menu.release();
    EXPECT_TRUE(ticker->running());
}

TEST_F(TickerFixture, ARenewedTickerIsStoppedAndHeardByNoneOfTheLastLevel)
{
    ticker->startTime();
    ticker->renew();
    EXPECT_TRUE(ticker->isStop());
    ticker->startTime();
    scheduler.advanceTo(3000);
    // The ticker runs again, yet the fixture's listener hears nothing, because renewing removed
    // it. A new level has to listen afresh.
    EXPECT_TRUE(ticks.empty());
    EXPECT_TRUE(ticker->running());
}

TEST(PauseHold, OutlivingItsTickerDoesNoHarm)
{
    runtime::Scheduler scheduler;
    runtime::Timers timers(scheduler);
    PauseHold hold;
    {
        auto ticker = runtime::make<TimeManager>(timers);
        hold = ticker->hold();
        EXPECT_TRUE(hold.held());
    }
    // The block held the only reference to the ticker, so a hold does not keep it alive and
    // notices that it is gone.
    EXPECT_FALSE(hold.held());
    hold.release();
}

}  // namespace
}  // namespace games
