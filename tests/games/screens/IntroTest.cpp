/*
 * Plays Briarstone's intro by moving the harness's time and tapping its button, taking the
 * button's alpha as the sign of whether a press counts.
 */
#include <gtest/gtest.h>

#include "games/screens/BaseAnim.h"
#include "games/screens/ScreensHarness.h"

namespace games {
namespace {

using testing::ScreensHarness;
using testing::Which;

TEST(Intro, ItsButtonIsDimmedWhileAStageIgnoresPressesAndTwoPressesOnAWaitingIntroReachTheEnd)
{
    ScreensHarness harness(Which::BRIARSTONE);
    int stopped = 0;
    // Listening starts before the intro exists, so a stop sent too early would be counted as well.
    harness.game->bus().listen(CustomEvents::MOVIE_ANIMATION_STOP, nullptr, [&](runtime::Event&) { ++stopped; });
    auto intro = runtime::make<BaseAnim>(*harness.screens);
    harness.game->root().addChild(intro);
    runtime::DisplayObject* advance = intro->graphic(BaseAnim::ADVANCE);
    ASSERT_NE(advance, nullptr);
    EXPECT_LT(advance->alpha(), 1) << "the first stage plays at once";

    harness.advance(1100);
    EXPECT_EQ(intro->frame(), BaseAnim::STAGES[0].frame);
    EXPECT_EQ(advance->alpha(), 1) << "the intro waits for a press";
    harness.tap(*advance);
    EXPECT_LT(advance->alpha(), 1);
    harness.advance(1000);
    // This press comes 1000 ms into the second stage and must be lost; the next 1600 ms let that
    // stage finish.
    harness.tap(*advance);
    harness.advance(1600);
    EXPECT_EQ(intro->frame(), BaseAnim::STAGES[1].frame) << "the press during the stage changed nothing";
    EXPECT_EQ(advance->alpha(), 1);

    harness.tap(*advance);
    harness.advance(4100);
    EXPECT_EQ(stopped, 1);
}

}  // namespace
}  // namespace games
