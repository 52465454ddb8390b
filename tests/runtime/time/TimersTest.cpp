/*
 * Checks timers at two levels: groups, whose handles own single timers, and the Timer object,
 * which counts its ticks and posts them as events. A handle has to be kept, since losing it
 * cancels its timer, and destroying a group ends what it made even if handles remain. The times
 * expected are due times, so they need not fall on frames.
 */
#include "runtime/time/Timers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/time/Scheduler.h"
#include "runtime/time/Timer.h"

namespace runtime {
namespace {

TEST(Timers, AHandleCancelsItsTimerWhenDroppedReplacedOrCancelled)
{
    Scheduler scheduler;
    std::vector<std::string> ran;
    // Held by pointer so that the group can go while a handle into it is still there.
    auto kept = std::make_unique<Timers>(scheduler);
    auto stays = kept->after(100, [&] { ran.push_back("kept"); });
    {
        auto dropped = kept->after(100, [&] { ran.push_back("dropped"); });
    }
    auto replaced = kept->after(100, [&] { ran.push_back("replaced"); });
    // Assigning over a handle cancels the timer it held, so the callback due at 100 never runs.
    replaced = kept->after(200, [&] { ran.push_back("replacement"); });
    auto cancelled = kept->every(50, [&] { ran.push_back("cancelled"); });
    cancelled.cancel();
    scheduler.advanceTo(1000);
    EXPECT_EQ(ran, (std::vector<std::string>{"kept", "replacement"}));

    ran.clear();
    auto orphan = kept->every(10, [&] { ran.push_back("orphan"); });
    kept.reset();
    scheduler.advanceTo(2000);
    EXPECT_TRUE(ran.empty());
    EXPECT_FALSE(orphan.active());
    EXPECT_EQ(scheduler.liveTimers(), 0);
}

TEST(Timers, CountedRepeatsEndAndCancelAllReachesOnlyItsGroup)
{
    Scheduler scheduler;
    Timers mine(scheduler);
    Timers theirs(scheduler);
    int counted = 0;
    int other = 0;
    auto three = mine.every(
        100, [&] { ++counted; }, 3);
    auto forever = theirs.every(100, [&] { ++other; });
    scheduler.advanceTo(1000);
    EXPECT_EQ(counted, 3);
    EXPECT_FALSE(three.active());
    // Made at 1000 and cancelled before its first tick at 1100, so counted stays at 3 while the
    // other group goes on to 2000 / 100 = 20.
    auto more = mine.every(100, [&] { ++counted; });
    mine.cancelAll();
    scheduler.advanceTo(2000);
    EXPECT_EQ(counted, 3);
    EXPECT_EQ(other, 20);
}

TEST(Timers, PausingHoldsGameTimersWhereTheyAreWhileRealTimersRunOn)
{
    Scheduler scheduler;
    Timers timers(scheduler);
    std::vector<double> game;
    std::vector<double> real;
    auto gameTick = timers.every(1000, [&] { game.push_back(scheduler.nowMs()); });
    // A count of 0 repeats without end. This timer follows the real clock, which pauseAll() leaves
    // running.
    auto realTick = timers.every(
        1000, [&] { real.push_back(scheduler.nowMs()); }, 0, TimerClock::real);
    scheduler.advanceTo(1500);
    timers.pauseAll();
    // The time is stored negated to tell this timer's entry from the ticks. Its 100 ms begin at
    // the resume at 4500, giving -4600.
    auto madeWhilePaused = timers.after(100, [&] { game.push_back(-scheduler.nowMs()); });
    scheduler.advanceTo(4500);
    timers.resumeAll();
    scheduler.advanceTo(6000);
    // Paused at 1500 with 500 ms to go; the timer made while paused waits too.
    EXPECT_EQ(game, (std::vector<double>{1000, -4600, 5000, 6000}));
    EXPECT_EQ(real, (std::vector<double>{1000, 2000, 3000, 4000, 5000, 6000}));
}

struct TimerLog : Object {
    std::vector<std::string> lines;
};

TEST(Timer, PostsEachTickAndCompletesAfterItsRepeatCount)
{
    Scheduler scheduler;
    Timers timers(scheduler);
    auto timer = make<Timer>(timers, 20, 3);
    auto log = make<TimerLog>();
    timer->listen(TimerEvents::TIMER, log.get(), [&] {
        log->lines.push_back(std::to_string(timer->currentCount()) + "@" +
                             std::to_string(static_cast<int>(scheduler.nowMs())));
    });
    // The timer is expected to have stopped by the time this event is posted, so a listener could
    // start it anew.
    timer->listen(TimerEvents::TIMER_COMPLETE, log.get(),
                  [&] { log->lines.push_back(timer->running() ? "complete, running" : "complete"); });
    timer->start();
    EXPECT_TRUE(timer->running());
    scheduler.advanceTo(1000);
    EXPECT_EQ(log->lines, (std::vector<std::string>{"1@20", "2@40", "3@60", "complete"}));

    // Reached its count: it stays put until reset.
    log->lines.clear();
    timer->start();
    scheduler.advanceTo(1100);
    EXPECT_TRUE(log->lines.empty());
    timer->reset();
    // Started at 1100, it ticks at 1120 and is stopped 5 ms before the next. stop() keeps the
    // count, so the restart at 1140 goes on with ticks 2 and 3.
    timer->start();
    scheduler.advanceTo(1135);
    timer->stop();
    scheduler.advanceTo(1140);
    timer->start();
    scheduler.advanceTo(1200);
    // Stopped at 1135 after one tick; started again at 1140, it waits a whole delay.
    EXPECT_EQ(log->lines, (std::vector<std::string>{"1@1120", "2@1160", "3@1180", "complete"}));
}

TEST(Timer, AListenerMayFreeItsTimerAndUnloadingTheGroupStopsIt)
{
    Scheduler scheduler;
    auto timers = std::make_unique<Timers>(scheduler);
    auto timer = make<Timer>(*timers, 20);
    int ticks = 0;
    timer->listen(TimerEvents::TIMER, nullptr, [&] {
        ++ticks;
        // This resets the reference, not the timer: the object goes away in the middle of posting
        // its own event.
        timer.reset();
    });
    timer->start();
    scheduler.advanceTo(100);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(scheduler.liveTimers(), 0);

    auto survivor = make<Timer>(*timers, 20);
    survivor->start();
    timers.reset();
    EXPECT_FALSE(survivor->running());
    // With its group gone the timer has nothing to run on, so start() leaves it stopped.
    survivor->start();
    EXPECT_FALSE(survivor->running());
}

}  // namespace
}  // namespace runtime
