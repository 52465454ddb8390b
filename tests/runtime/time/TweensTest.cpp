/*
 * Checks the tween engine on plain numbers, apart from display objects: easing, delays,
 * overwriting, groups, repeats and pausing. A tween moves properties made of a name, a getter, a
 * setter and an end value, and reads its start through the getter when its delay is over.
 * Callbacks write their name and time to a log, so one comparison covers which of them ran, in
 * what order and when.
 */
#include "runtime/time/Tweens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/time/Scheduler.h"

namespace runtime {
namespace {

constexpr double FRAME_MS = 1000.0 / 60;

/// A game object with two numbers to tween.
struct Dial : Object {
    double a = 0;
    double b = 0;
};

// Works on either field through a member pointer. Two tweens conflict when they name the same
// property on the same target, so the name has to match the field. The lambdas refer to the dial
// and do not keep it alive.
TweenProperty prop(Dial& dial, double Dial::*field, const char* name, double to)
{
    return {name, [&dial, field] { return dial.*field; }, [&dial, field](double v) { dial.*field = v; }, to};
}

struct TweenFixture : ::testing::Test {
    Scheduler scheduler;
    Tweens tweens{scheduler};
    Ref<Dial> dial = make<Dial>();
    std::vector<std::string> log;

    // Copies the text into the callback, which runs long after the argument has gone. The time is
    // cut to whole milliseconds.
    std::function<void()> note(const std::string& text)
    {
        return [this, text] { log.push_back(text + "@" + std::to_string(static_cast<int>(scheduler.nowMs()))); };
    }
};

TEST_F(TweenFixture, EasesOutQuadraticallyByDefaultAndEndsExactlyOnItsValues)
{
    dial->a = 0.1;
    tweens.to(*dial, 1, {prop(*dial, &Dial::a, "a", 0.7)});
    scheduler.advanceTo(500);
    // Half the time under the quadratic ease-out is 1 - 0.5^2 = 0.75 of the way.
    EXPECT_NEAR(dial->a, 0.1 + 0.6 * 0.75, 1e-12);
    scheduler.advanceTo(1000);
    EXPECT_EQ(dial->a, 0.7);
    EXPECT_EQ(scheduler.liveTweens(), 0);

    tweens.setDefaultEase(Ease::linear);
    tweens.to(*dial, 1, {prop(*dial, &Dial::a, "a", 1.7)});
    scheduler.advanceTo(1500);
    EXPECT_NEAR(dial->a, 1.2, 1e-12);
}

TEST_F(TweenFixture, WaitsOutItsDelayReadsItsStartThenAndCallsBackInOrder)
{
    tweens.to(*dial, 0.1, {prop(*dial, &Dial::a, "a", 10)},
              {.ease = Ease::linear,
               .delay = 0.05,
               .onStart = note("start"),
               .onUpdate = [this] { log.push_back("update " + std::to_string(static_cast<int>(dial->a))); },
               .onComplete = note("complete")});
    dial->a = 4;  // where it stands when the delay is over counts, not where it stood when made
    // The tween starts at 50 ms, the third frame, and ends at 150, the ninth. That makes seven
    // updates, one unit apart from 4 to 10.
    scheduler.advanceTo(1000);
    EXPECT_EQ(log, (std::vector<std::string>{"start@50", "update 4", "update 5", "update 6", "update 7", "update 8",
                                             "update 9", "update 10", "complete@150"}));
}

TEST_F(TweenFixture, OverwritesOtherTweensOfItsTargetAsAsked)
{
    // The newer tween runs from 500 to 1100 ms, the older for 1000 ms after its own delay. With
    // rule all and no delay, the older one is cut off at 500 with b half way, hence 0.5. Delayed
    // to 600 by property, it takes "a" from the newer one, which then never completes.
    struct Case {
        Overwrite rule;
        double oldDelay;
        double a;
        double b;
        std::vector<std::string> completed;
    };
    const Case cases[] = {
        // The newer tween takes "a"; the older keeps "b" and completes.
        {Overwrite::byProperty, 0, 2, 1, {"old@1000", "new@1100"}},
        // The tween that starts later wins, whichever was made first.
        {Overwrite::byProperty, 0.6, 1, 1, {"old@1600"}},
        {Overwrite::all, 0, 2, 0.5, {"new@1100"}},
        // Made before it, the older one goes even though it has not started yet.
        {Overwrite::all, 0.6, 2, 0, {"new@1100"}},
        {Overwrite::none, 0, 2, 1, {"old@1000", "new@1100"}},
    };
    for (const auto& c : cases) {
        Scheduler clock;
        Tweens group(clock);
        auto target = make<Dial>();
        log.clear();
        // Like note(), but stamped by this case's own clock, since the fixture's scheduler stands
        // still here.
        const auto at = [&](const std::string& text) {
            return [&, text] { log.push_back(text + "@" + std::to_string(static_cast<int>(clock.nowMs()))); };
        };
        group.to(*target, 1, {prop(*target, &Dial::a, "a", 1), prop(*target, &Dial::b, "b", 1)},
                 {.ease = Ease::linear, .delay = c.oldDelay, .onComplete = at("old")});
        group.to(*target, 0.6, {prop(*target, &Dial::a, "a", 2)},
                 {.ease = Ease::linear, .delay = 0.5, .onComplete = at("new"), .overwrite = c.rule});
        clock.advanceTo(2000);
        EXPECT_EQ(target->a, c.a);
        EXPECT_EQ(target->b, c.b);
        EXPECT_EQ(log, c.completed) << static_cast<int>(c.rule) << " " << c.oldDelay;
    }
}

TEST_F(TweenFixture, ATweenLeftWithNothingToMoveStopsWithoutCompleting)
{
    tweens.to(*dial, 1, {prop(*dial, &Dial::a, "a", 1)}, {.onComplete = note("first")});
    scheduler.advanceTo(100);
    // Takes the first tween's one property, so that tween ends unfinished and its completion is
    // never logged.
    tweens.to(*dial, 1, {prop(*dial, &Dial::a, "a", 5)}, {.onComplete = note("second")});
    scheduler.advanceTo(2000);
    EXPECT_EQ(log, (std::vector<std::string>{"second@1100"}));
    EXPECT_EQ(dial->a, 5);
}

TEST_F(TweenFixture, AFreedTargetsTweensVanishWithoutAnotherCall)
{
    tweens.to(*dial, 1, {prop(*dial, &Dial::a, "a", 1)}, {.onUpdate = note("update"), .onComplete = note("complete")});
    scheduler.advanceTo(2 * FRAME_MS);
    // Drops the last reference. From here on a call to the tween's getter or setter would reach a
    // freed dial.
    dial.reset();
    log.clear();
    scheduler.advanceTo(2000);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(scheduler.liveTweens(), 0);
}

TEST_F(TweenFixture, KillsDefaultsAndPausesReachOnlyTheirOwnGroup)
{
    Tweens other(scheduler);
    other.setDefaultEase(Ease::linear);
    tweens.to(*dial, 1, {prop(*dial, &Dial::a, "a", 1)}, {.onComplete = note("mine")});
    other.to(*dial, 1, {prop(*dial, &Dial::b, "b", 1)}, {.onComplete = note("theirs")});
    auto call = tweens.delayedCall(0.5, note("call"));
    scheduler.advanceTo(500);
    EXPECT_NEAR(dial->a, 0.75, 1e-12);
    EXPECT_NEAR(dial->b, 0.5, 1e-12);

    tweens.pauseAll();
    scheduler.advanceTo(1500);
    EXPECT_NEAR(dial->a, 0.75, 1e-12);
    EXPECT_EQ(dial->b, 1);
    tweens.resumeAll();
    // The second spent paused does not count: 500 ms before and 250 after make 0.75 of the way.
    scheduler.advanceTo(1750);
    EXPECT_NEAR(dial->a, 1 - 0.25 * 0.25, 1e-12);

    tweens.killTweensOf(*dial);
    EXPECT_FALSE(tweens.isTweening(*dial));
    scheduler.advanceTo(3000);
    EXPECT_EQ(log, (std::vector<std::string>{"call@500", "theirs@1000"}));
}

TEST_F(TweenFixture, ARepeatedYoyoEndsWhereItsLastCycleEnds)
{
    struct Case {
        int repeat;
        bool yoyo;
        double end;
    };
    for (const Case c : {Case{1, true, 0.3}, Case{2, true, 0.9}, Case{2, false, 0.9}}) {
        Scheduler clock;
        Tweens group(clock);
        auto target = make<Dial>();
        target->a = 0.3;
        bool completed = false;
        group.to(*target, 0.1, {prop(*target, &Dial::a, "a", 0.9)},
                 {.onComplete = [&] { completed = true; }, .repeat = c.repeat, .yoyo = c.yoyo});
        // repeat counts the cycles after the first, so repeat 1 takes 200 ms and repeat 2 takes
        // 300. One millisecond short of that it must not have completed. With yoyo, two cycles end
        // back at 0.3 and three at 0.9.
        clock.advanceTo(100.0 * (c.repeat + 1) - 1);
        EXPECT_FALSE(completed);
        clock.advanceTo(1000);
        EXPECT_TRUE(completed);
        EXPECT_EQ(target->a, c.end);
    }
}

TEST_F(TweenFixture, APausedTweenWaitsDelayAndAllUntilResumed)
{
    auto tween = tweens.to(*dial, 0.5, {prop(*dial, &Dial::a, "a", 1)}, {.delay = 0.5, .paused = true});
    scheduler.advanceTo(2000);
    EXPECT_EQ(dial->a, 0);
    EXPECT_TRUE(tween.paused());
    tween.resume();
    // The delay starts at the resume: 500 ms of waiting and 500 of movement from 2000 end at 3000.
    scheduler.advanceTo(2999);
    EXPECT_LT(dial->a, 1);
    scheduler.advanceTo(3000);
    EXPECT_EQ(dial->a, 1);
    EXPECT_FALSE(tween.active());
}

}  // namespace
}  // namespace runtime
