/*
 * Checks how the scheduler turns one advanceTo() call into frames, and how timers, tweens and
 * frame hooks share them. Due callbacks run inside a frame, ordered by due time, and see that due
 * time as the current time; the frame hooks come after them. Frames that nothing asks for are
 * skipped, yet the frame grid and the timers' own times stay as they were.
 */
#include "runtime/time/Scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/events/Errors.h"
#include "runtime/events/Object.h"
#include "runtime/time/Timers.h"
#include "runtime/time/Tweens.h"

namespace runtime {
namespace {

struct Dial : Object {
    double value = 0;
};

// The getter and setter hold a reference to the dial, so they may be called only while it lives.
TweenProperty dialTo(Dial& dial, double to)
{
    return {"value", [&dial] { return dial.value; }, [&dial](double v) { dial.value = v; }, to};
}

TEST(Scheduler, RunsFramesAtTheFrameRateAndSkipsThoseNothingNeeds)
{
    Scheduler scheduler;
    std::vector<double> frames;
    bool wantFrames = true;
    // The hook's return value says whether it wants another frame.
    auto hook = scheduler.addFrameHook([&](const FrameTime& frame) {
        frames.push_back(frame.nowMs);
        return wantFrames;
    });
    scheduler.advanceTo(1000);
    ASSERT_EQ(frames.size(), 60u);
    EXPECT_DOUBLE_EQ(frames.front(), 1000.0 / 60);
    EXPECT_EQ(frames.back(), 1000);
    EXPECT_DOUBLE_EQ(*scheduler.nextDueMs(), 1000 + 1000.0 / 60);

    scheduler.setFrameRate(30);
    // 30 more frames in the second at 30 a second, on top of the first 60.
    scheduler.advanceTo(2000);
    EXPECT_EQ(frames.size(), 90u);

    // Once nothing asks for frames the app may sleep; a timer wakes it at the first frame at or after its time.
    wantFrames = false;
    // One more frame still runs and gets false from the hook; after it nothing is wanted.
    scheduler.advanceTo(2100);
    frames.clear();
    EXPECT_FALSE(scheduler.nextDueMs());
    Timers timers(scheduler);
    auto wake = timers.after(5010, [] {});
    // Set at 2100, the timer is due at 7110. The grid of 33.3 ms has frames at 7100 and 7133.3,
    // and the later one is the first that is not too early.
    EXPECT_DOUBLE_EQ(*scheduler.nextDueMs(), 7100 + 100.0 / 3);
    scheduler.advanceTo(1e9);
    EXPECT_EQ(frames.size(), 1u);
    EXPECT_DOUBLE_EQ(frames.front(), 7100 + 100.0 / 3);
    EXPECT_FALSE(wake.active());
}

TEST(Scheduler, FramesAskedForAfterAQuietSpellStartThenAndTimersKeepTheirTimes)
{
    constexpr double FRAME = 1000.0 / 60;
    Scheduler scheduler;
    Timers timers(scheduler);
    std::vector<double> ticks;
    auto during = timers.after(100, [&] { ticks.push_back(scheduler.nowMs()); });
    auto after = timers.after(5040, [&] { ticks.push_back(scheduler.nowMs()); });
    scheduler.advanceTo(5010);
    EXPECT_EQ(ticks, (std::vector<double>{100}));

    // Nothing wanted the frames between 100 and 5010: the fireworks started now begin at the next frame.
    std::vector<FrameTime> frames;
    auto hook = scheduler.addFrameHook([&](const FrameTime& frame) {
        frames.push_back(frame);
        return true;
    });
    // Frame 300 falls at 5000, before the present 5010, so the next is frame 301 at about 5016.7.
    // Up to 5100, which is frame 306, that makes six.
    EXPECT_DOUBLE_EQ(*scheduler.nextDueMs(), 301 * FRAME);
    scheduler.advanceTo(5100);
    ASSERT_EQ(frames.size(), 6u);
    EXPECT_DOUBLE_EQ(frames.front().nowMs, 301 * FRAME);
    // The first frame reports one frame's length, not the quiet spell, so an animation starting
    // now does not jump.
    EXPECT_DOUBLE_EQ(frames.front().elapsedMs, FRAME);
    EXPECT_DOUBLE_EQ(frames.back().nowMs, 5100);
    EXPECT_EQ(ticks, (std::vector<double>{100, 5040}));
}

TEST(Scheduler, CompletesWithinAFrameByDueTimeThenAge)
{
    Scheduler scheduler;
    Timers timers(scheduler);
    Tweens tweens(scheduler);
    std::vector<std::string> order;
    auto dial = make<Dial>();
    // Made in the order 12, 10, 4, 12, so neither creation order nor kind can explain the expected
    // result. All of them fall within the first frame of 16.7 ms.
    auto late = timers.after(12, [&] { order.push_back("timer 12"); });
    tweens.to(*dial, 0.010, {dialTo(*dial, 1)}, {.onComplete = [&] { order.push_back("tween 10"); }});
    auto early = timers.after(4, [&] { order.push_back("timer 4"); });
    auto sameTimeYounger = timers.after(12, [&] { order.push_back("younger timer 12"); });
    auto hook = scheduler.addFrameHook([&](const FrameTime&) {
        order.push_back("frame");
        return false;
    });
    scheduler.advanceTo(1000.0 / 60);
    EXPECT_EQ(order, (std::vector<std::string>{"timer 4", "tween 10", "timer 12", "younger timer 12", "frame"}));
}

TEST(Scheduler, CallbacksSeeTheirDueTimeAndWhatTheyMakeWaitsForTheNextFrame)
{
    Scheduler scheduler;
    Timers timers(scheduler);
    std::vector<double> seen;
    TimerHandle next;
    std::function<void()> chain = [&] {
        seen.push_back(scheduler.nowMs());
        if (seen.size() < 3) {
            // The delay counts from the due time the callback sees. Counted from the frame, which
            // for the first call is at 83.3 ms, the later calls would drift off 140 and 210.
            next = timers.after(70, chain);
        }
    };
    next = timers.after(70, chain);
    int zeroDelayCalls = 0;
    std::function<void()> again;
    TimerHandle spin;
    again = [&] {
        ++zeroDelayCalls;
        spin = timers.after(0, again);
    };
    spin = timers.after(0, again);
    int fastTicks = 0;
    auto fast = timers.every(5, [&] { ++fastTicks; });

    scheduler.advanceTo(1000);
    EXPECT_EQ(seen, (std::vector<double>{70, 140, 210}));
    // A zero delay never loops within a frame: once a frame, for 60 frames.
    EXPECT_EQ(zeroDelayCalls, 60);
    // A repeating timer shorter than a frame still ticks on its own grid.
    EXPECT_EQ(fastTicks, 200);
}

TEST(Scheduler, AnErrorInOneCallbackIsReportedAndTheRestGoOn)
{
    struct Sink : ErrorSink {
        void reportError(std::string_view text) override { errors.emplace_back(text); }
        std::vector<std::string> errors;
    } sink;
    ErrorScope scope(sink);
    Scheduler scheduler;
    Timers timers(scheduler);
    int ticks = 0;
    // Throws on all ten ticks: a failure neither ends the repeating timer nor holds back the one
    // after it.
    auto failing = timers.every(10, [] { throw std::runtime_error("broken"); });
    auto counting = timers.every(10, [&] { ++ticks; });
    scheduler.advanceTo(100);
    EXPECT_EQ(ticks, 10);
    ASSERT_EQ(sink.errors.size(), 10u);
    EXPECT_EQ(sink.errors.front(), "timer: broken");
}

TEST(Scheduler, GroupsOutlivingTheSchedulerDoNothing)
{
    // Held by pointer so that it can be destroyed before the groups and the handle that refer to
    // it.
    auto scheduler = std::make_unique<Scheduler>();
    Timers timers(*scheduler);
    Tweens tweens(*scheduler);
    auto dial = make<Dial>();
    auto pending = timers.after(10, [] {});
    tweens.to(*dial, 1, {dialTo(*dial, 1)});
    EXPECT_EQ(scheduler->liveTimers(), 1);
    EXPECT_EQ(scheduler->liveTweens(), 1);
    scheduler.reset();
    auto afterwards = timers.after(10, [] {});
    EXPECT_FALSE(afterwards.active());
    pending.cancel();
    tweens.killAll();
}

}  // namespace
}  // namespace runtime
