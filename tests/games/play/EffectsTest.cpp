/*
 * Runs the visual effects on a simulated clock and checks when they end, what they report and what
 * they leave behind. Each test builds an effect, usually puts it on the stage, advances the
 * scheduler and then counts children, timers or tweens. Leftover timers or tweens count as
 * failures, because they would go on running for an effect that is over.
 */
#include <gtest/gtest.h>

#include "games/play/effects/Ball.h"
#include "games/play/effects/BitmapExplosion.h"
#include "games/play/effects/EffectEvents.h"
#include "games/play/effects/Explosion.h"
#include "games/play/effects/Firework.h"
#include "runtime/display/FakeWindow.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"

namespace games {
namespace {

using runtime::make;
using runtime::Ref;

struct Effects : ::testing::Test {
    // Declared before the timers and tweens that are built on it: members are constructed in this
    // order and destroyed in reverse.
    runtime::Scheduler scheduler;
    runtime::Timers timers{scheduler};
    runtime::Tweens tweens{scheduler};
    // A fixed seed makes each run draw the same numbers.
    runtime::Random random{3};
    runtime::testing::FakeWindow window;
    Ref<runtime::Stage> stage = make<runtime::Stage>(window);

    /// A picture of `width` by `height` stage units, opaque where `opaque`.
    static Ref<runtime::Picture> picture(int width, int height, bool opaque = true)
    {
        return std::make_shared<runtime::Picture>(
            runtime::Image(width, height, opaque ? runtime::Rgba{200, 80, 40, 255} : runtime::Rgba{}), 1);
    }

    /// Counts the effect's reports; `finished(n)` reads the count of the n-th effect so watched.
    void finishes(runtime::Object& effect)
    {
        // The listener and the counters share the count, so it can still be read after the effect
        // is gone. The order of the calls to finishes gives the index that finished takes.
        auto count = std::make_shared<int>(0);
        effect.listen(EffectEvents::FINISHED, nullptr, [count] { ++*count; });
        counters.push_back(count);
    }
    int finished(std::size_t which) const { return *counters[which]; }

    // The time is relative: calls add up, so run(0.3) and then run(0.04) end at 0.34 s.
    void run(double seconds) { scheduler.advanceTo(scheduler.nowMs() + seconds * 1000); }

    std::vector<std::shared_ptr<int>> counters;
};

TEST_F(Effects, ABitmapExplosionCutsTheWidthIntoAGridAndReportsOnceWhenTheLastTileHasFaded)
{
    auto square = make<BitmapExplosion>(timers, random, picture(100, 100));
    auto low = make<BitmapExplosion>(timers, random, picture(100, 60));
    auto thin = make<BitmapExplosion>(timers, random, picture(5, 40));
    EXPECT_EQ(square->tilesLeft(), 100);
    // The count follows the width: a picture 100 wide gives 100 tiles at either height, and one 5
    // wide gives none.
    EXPECT_EQ(low->tilesLeft(), 100);
    EXPECT_EQ(thin->tilesLeft(), 0);
    finishes(*square);
    finishes(*thin);
    stage->addChild(square);
    run(0.5);
    EXPECT_GT(square->tilesLeft(), 0);
    EXPECT_EQ(finished(0), 0);
    run(5);
    EXPECT_EQ(square->tilesLeft(), 0);
    EXPECT_EQ(square->numChildren(), 0);
    EXPECT_EQ(finished(0), 1);
    // An explosion without tiles, here one that never reached the stage, does not report.
    EXPECT_EQ(finished(1), 0);
    low.reset();
    EXPECT_EQ(scheduler.liveTimers(), 0);
}

TEST_F(Effects, BurstsThatLeaveTheStageStopAndReportNothing)
{
    auto tiles = make<BitmapExplosion>(timers, random, picture(40, 40));
    auto sparks = make<Explosion>(timers, random, fadingSparks());
    finishes(*tiles);
    finishes(*sparks);
    stage->addChild(tiles);
    stage->addChild(sparks);
    run(0.1);
    stage->removeChildren();
    EXPECT_EQ(tiles->numChildren(), 0);
    // Leaving the stage stops the timers at once; the five seconds that follow show that no late
    // report comes.
    EXPECT_EQ(scheduler.liveTimers(), 0);
    run(5);
    EXPECT_EQ(finished(0), 0);
    EXPECT_EQ(finished(1), 0);
}

TEST_F(Effects, EmberSparksAllGoAtTheTwentiethTickAndFadingOnesWhenTheSlowestHasFaded)
{
    auto ember = make<Explosion>(timers, random, emberSparks());
    auto fading = make<Explosion>(timers, random, fadingSparks());
    finishes(*ember);
    finishes(*fading);
    EXPECT_EQ(ember->sparksLeft(), Explosion::DEFAULT_COUNT);
    // Ticks come every 16 ms and run in the 60 Hz frames: 18 of them by 0.3 s, the 20th in the frame at 0.333 s.
    run(0.3);
    EXPECT_EQ(ember->sparksLeft(), Explosion::DEFAULT_COUNT);
    EXPECT_EQ(finished(0), 0);
    run(0.04);
    EXPECT_EQ(ember->sparksLeft(), 0);
    EXPECT_EQ(finished(0), 1);
    EXPECT_GT(fading->sparksLeft(), 0);
    // The slowest fade is 0.02 a tick from an opacity below 1.5: gone within 75 ticks.
    run(0.016 * 60);
    EXPECT_EQ(fading->sparksLeft(), 0);
    EXPECT_EQ(finished(1), 1);
    // One more second shows that neither explosion reports a second time.
    run(1);
    EXPECT_EQ(finished(0) + finished(1), 2);
}

TEST_F(Effects, ABallSendsOnlyOnStageAndItsSparklesFinishTheirRoundAfterDestroy)
{
    int made = 0;
    auto ring = make<Ball>(
        timers, tweens, random,
        [&] {
            ++made;
            auto sparkle = make<runtime::Shape>();
            sparkle->graphics().beginFill(0xFFFFFF);
            sparkle->graphics().drawCircle(0, 0, 4);
            return sparkle;
        },
        runtime::Point{100, 50}, 30);
    // Off the stage the ring makes no sparkle, however long the clock runs.
    run(1);
    EXPECT_EQ(made, 0);
    stage->addChild(ring);
    run(0.2);
    EXPECT_EQ(made, 5);
    ASSERT_GT(ring->numChildren(), 0);
    const runtime::DisplayObject& first = *ring->childAt(0);
    // A sparkle sits on the circle itself, 30 units from the centre.
    EXPECT_NEAR((runtime::Point{first.x(), first.y()} - runtime::Point{100, 50}).length(), 30, 1e-6);
    // destroy only stops new sparkles: the five already made are still there a second later and go
    // when their own round ends.
    ring->destroy();
    run(1);
    EXPECT_EQ(made, 5);
    EXPECT_EQ(ring->numChildren(), 5);
    run(2.5);
    EXPECT_EQ(ring->numChildren(), 0);
    EXPECT_EQ(scheduler.liveTweens(), 0);
    EXPECT_EQ(scheduler.liveTimers(), 0);
}

TEST_F(Effects, ARingLeavingTheStageEndsItsSparklesAtOnce)
{
    auto ring = make<Ball>(
        timers, tweens, random, [] { return make<runtime::Shape>(); }, runtime::Point{0, 0}, 10);
    stage->addChild(ring);
    run(0.5);
    // Unlike destroy, removal from the stage clears the sparkles and their tweens without any more
    // time passing.
    stage->removeChild(*ring);
    EXPECT_EQ(ring->numChildren(), 0);
    EXPECT_EQ(scheduler.liveTweens(), 0);
    EXPECT_EQ(scheduler.liveTimers(), 0);
}

TEST_F(Effects, AFireworkRemovesItselfWhenItsParticlesHaveLivedTheirFiveSeconds)
{
    auto shape = picture(20, 8);
    auto firework = make<Firework>(scheduler, timers, random, *shape);
    stage->addChild(firework);
    EXPECT_TRUE(firework->running());
    EXPECT_EQ(firework->particlesLeft(), 4000);
    run(4.5);
    // At 4.5 s the particles are still alive; at 5.5 s the firework has taken itself off the
    // stage. The local reference keeps it valid for the questions after that.
    EXPECT_EQ(firework->parent(), stage.get());
    run(1);
    EXPECT_EQ(firework->parent(), nullptr);
    EXPECT_FALSE(firework->running());
    EXPECT_EQ(firework->numChildren(), 0);
    EXPECT_EQ(scheduler.liveTimers(), 0);
}

}  // namespace
}  // namespace games
