#include <gtest/gtest.h>

#include "games/screens/PauseScreen.h"
#include "games/screens/ScreensHarness.h"
#include "games/screens/TimeUpScreen.h"

namespace games {
namespace {

using testing::ScreensHarness;
using testing::Which;

TEST(ScreenShots, AshgrovePopUps)
{
    ScreensHarness harness(Which::ASHGROVE);
    auto pause = runtime::make<PauseScreen>(*harness.screens);
    harness.game->root().addChild(pause);
    harness.shot("PauseScreen");
    pause->destroy();
    auto timeUp = runtime::make<TimeUpScreen>(*harness.screens);
    harness.game->root().addChild(timeUp);
    harness.shot("TimeUpScreen");
    EXPECT_TRUE(harness.told.empty()) << harness.told.front();
}

}  // namespace
}  // namespace games
