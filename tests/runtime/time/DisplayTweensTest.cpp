/*
 * Drives tweens on display objects with hand-stepped time and checks what the objects then show.
 * Nothing moves until a test calls scheduler.advanceTo() with an absolute time in milliseconds,
 * while durations and delays go to the tweens in seconds. At the default 60 frames a second many
 * sampled times fall exactly on a frame, so end values can be compared exactly instead of within a
 * tolerance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/time/Scheduler.h"
#include "runtime/time/Tweens.h"

namespace runtime {
namespace {

struct DisplayTweens : ::testing::Test {
    Scheduler scheduler;
    // Built from the scheduler, so the scheduler must stay declared before it.
    Tweens tweens{scheduler};
    Ref<Container> item = make<Container>();
};

TEST_F(DisplayTweens, MovesTypedValuesAndEndsExactlyOnThem)
{
    item->setPosition(3.3, -1);
    item->setRotation(170);
    // Rotation reads back within half a turn either way, so the 190 asked for here ends as 190 -
    // 360 = -170.
    tweens.to(*item, 0.7, {.x = 100.1, .y = 0.3, .scale = 0.4, .rotation = 190, .alpha = 0.1}, {.ease = Ease::backIn});
    scheduler.advanceTo(350);
    // Back-in pulls away from where it goes before it goes.
    EXPECT_GT(item->scaleX(), 1);
    EXPECT_EQ(item->scaleX(), item->scaleY());
    scheduler.advanceTo(700);
    EXPECT_EQ(item->x(), 100.1);
    EXPECT_EQ(item->y(), 0.3);
    EXPECT_EQ(item->scaleX(), 0.4);
    EXPECT_EQ(item->scaleY(), 0.4);
    EXPECT_EQ(item->rotation(), -170);
    EXPECT_EQ(item->alpha(), 0.1);
}

TEST_F(DisplayTweens, TintsLeaveOpacityAloneAndGoBackToNone)
{
    ColorTransform own;
    own.alphaMultiplier = 0.5;
    item->setColorTransform(own);
    // The tint changes the colour part of the transform and has to carry the 0.5 opacity through
    // unchanged.
    tweens.to(*item, 0.8, {.tint = TintValues{0xFF9933, 0.6}});
    scheduler.advanceTo(800);
    ColorTransform expected = ColorTransform::tint(0xFF9933, 0.6);
    expected.alphaMultiplier = 0.5;
    EXPECT_EQ(item->colorTransform(), expected);

    tweens.to(*item, 0.8, {.tint = TintValues{0xFF9933, 0}});
    scheduler.advanceTo(1600);
    EXPECT_EQ(item->colorTransform(), own);
}

TEST_F(DisplayTweens, FilterTweensAddTheirFilterInvisiblyAndKeepTheOthers)
{
    item->setFilters({DropShadowFilter{}});
    tweens.to(*item, 0.5,
              {.glow = GlowValues{.color = 0xFA9121, .alpha = 0.8, .blurX = 10, .blurY = 10, .strength = 4}});
    // One frame is 1/30 of the 500 ms. The default quadratic ease-out gives 1 - (29/30)^2, about
    // 0.066, so alpha stands near 0.05, while the colour is already the target's because the new
    // filter had none to blend from.
    scheduler.advanceTo(1000.0 / 60);
    ASSERT_EQ(item->filters().size(), 2u);
    const auto& starting = std::get<GlowFilter>(item->filters()[1]);
    EXPECT_EQ(starting.color, 0xFA9121u);
    EXPECT_LT(starting.alpha, 0.1);

    scheduler.advanceTo(500);
    const auto& glow = std::get<GlowFilter>(item->filters()[1]);
    EXPECT_EQ(glow.alpha, 0.8);
    EXPECT_EQ(glow.blurX, 10);
    EXPECT_EQ(glow.strength, 4);
    EXPECT_EQ(item->filters()[0], Filter(DropShadowFilter{}));

    // The colour moves channel by channel; what a tween leaves out stays.
    tweens.to(*item, 0.5, {.blur = BlurValues{10, 10}, .glow = GlowValues{.color = 0x00FFFF, .alpha = 0}});
    // 250 of 500 ms eases to 0.75: green climbs from 0x91 towards 0xFF while red falls from 0xFA
    // towards 0.
    scheduler.advanceTo(750);
    const auto& halfway = std::get<GlowFilter>(item->filters()[1]);
    EXPECT_GT((halfway.color >> 8) & 0xFF, 0x91u);
    EXPECT_LT((halfway.color >> 16) & 0xFF, 0xFAu);
    scheduler.advanceTo(1000);
    ASSERT_EQ(item->filters().size(), 3u);
    const auto& faded = std::get<GlowFilter>(item->filters()[1]);
    EXPECT_EQ(faded.color, 0x00FFFFu);
    EXPECT_EQ(faded.alpha, 0);
    EXPECT_EQ(faded.strength, 4);
    EXPECT_EQ(item->filters()[2], Filter(BlurFilter{10, 10}));
}

TEST_F(DisplayTweens, FromAndFromToShowTheirStartAtOnce)
{
    item->setAlpha(0.9);
    item->setX(50);
    // The present 0.9 becomes the end value, and 0 shows through the whole delay; the movement
    // itself runs from 1000 to 2000 ms.
    tweens.from(*item, 1, {.alpha = 0}, {.delay = 1});
    EXPECT_EQ(item->alpha(), 0);
    tweens.fromTo(*item, 1, {.x = 10}, {.x = 20, .y = 5});
    EXPECT_EQ(item->x(), 10);
    scheduler.advanceTo(2000);
    EXPECT_EQ(item->alpha(), 0.9);
    EXPECT_EQ(item->x(), 20);
    EXPECT_EQ(item->y(), 5);
}

TEST_F(DisplayTweens, ACirclePathGoesRoundClockwiseWithItsExtraTurns)
{
    // Centre (100, 50), radius 20, 0 to 360 degrees clockwise plus one extra turn: 720 degrees in
    // all, starting and ending at the right-hand point (120, 50).
    const CirclePath ring{{100, 50}, 20, 0, 360, true, 1};
    std::vector<Point> points;
    tweens.to(*item, 4, {},
              {.ease = Ease::linear,
               .onUpdate =
                   [&] {
                       points.push_back({item->x(), item->y()});
                   },
               .circle = ring});
    // 4 s for two turns: a quarter turn every 500 ms, clockwise (downwards first, as y grows down).
    scheduler.advanceTo(500);
    EXPECT_NEAR(item->x(), 100, 1e-9);
    EXPECT_NEAR(item->y(), 70, 1e-9);
    scheduler.advanceTo(2500);
    EXPECT_NEAR(item->x(), 100, 1e-9);
    EXPECT_NEAR(item->y(), 70, 1e-9);
    scheduler.advanceTo(4000);
    EXPECT_NEAR(item->x(), 120, 1e-9);
    EXPECT_NEAR(item->y(), 50, 1e-9);
    for (const auto& p : points) {
        EXPECT_NEAR(std::hypot(p.x - 100, p.y - 50), 20, 1e-9);
    }
}

TEST_F(DisplayTweens, StaggersCompleteTogetherOnceUnlessOneIsStopped)
{
    std::vector<Ref<Container>> cards;
    cards.reserve(35);
    for (int i = 0; i < 35; ++i) {
        cards.push_back(make<Container>());
    }
    std::vector<double> done;
    const auto flip = [&] {
        // The last of the 35 cards starts after 34 * 25 = 850 ms and runs for 600, so the shared
        // callback is due 1450 ms after a flip.
        tweens.staggerTo(cards, 0.6, {.scaleX = 0}, 0.025, [&] { done.push_back(scheduler.nowMs()); },
                         {.overwrite = Overwrite::none});
    };
    flip();
    scheduler.advanceTo(1440);
    EXPECT_TRUE(done.empty());
    scheduler.advanceTo(1500);
    EXPECT_EQ(done, (std::vector<double>{1450}));
    for (const auto& card : cards) {
        EXPECT_EQ(card->scaleX(), 0);
    }

    flip();
    // The second flip began at 1500, so card 20 is still waiting out its 500 ms delay when it is
    // killed. With one member stopped, the shared callback never comes.
    scheduler.advanceTo(1600);
    tweens.killTweensOf(*cards[20]);
    scheduler.advanceTo(5000);
    EXPECT_EQ(done.size(), 1u);

    // A freed card no longer holds the others back.
    flip();
    cards.erase(cards.begin() + 3);
    scheduler.advanceTo(10000);
    EXPECT_EQ(done.size(), 2u);
}

TEST_F(DisplayTweens, AClipsFrameMovesInWholeFrames)
{
    auto clip = make<Clip>(std::vector<FrameDescription>(490));
    std::vector<int> shown;
    clip->listen(ClipEvents::FRAME_ENTERED, nullptr, [&] { shown.push_back(clip->currentFrame()); });
    clip->play();
    tweens.to(*clip, 1, {.frame = 80}, {.ease = Ease::linear});
    scheduler.advanceTo(500);
    // From frame 1 to 80, halfway is 1 + 79 * 0.5 = 40.5, which shows as frame 41.
    EXPECT_EQ(clip->currentFrame(), 41);
    EXPECT_FALSE(clip->playing());
    scheduler.advanceTo(1000);
    EXPECT_EQ(clip->currentFrame(), 80);
    // Each frame is shown once as the tween reaches it; sixty steps cannot show all 79.
    EXPECT_EQ(shown.size(), 60u);
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    // Where a frame means nothing, the value is left out.
    tweens.to(*item, 1, {.x = 5, .frame = 80});
    scheduler.advanceTo(2000);
    EXPECT_EQ(item->x(), 5);
}

TEST_F(DisplayTweens, AFreedObjectsTweensVanish)
{
    auto parent = make<Container>();
    parent->addChild(item);
    bool completed = false;
    tweens.to(*item, 1, {.x = 10}, {.onComplete = [&] { completed = true; }});
    scheduler.advanceTo(100);
    parent->removeChild(*item);
    // The parent held a second reference; with that one gone, this is the last and dropping it
    // frees the object.
    item.reset();
    scheduler.advanceTo(2000);
    EXPECT_FALSE(completed);
    EXPECT_EQ(scheduler.liveTweens(), 0);
}

}  // namespace
}  // namespace runtime
