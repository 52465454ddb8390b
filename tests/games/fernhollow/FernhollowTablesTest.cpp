/*
 * Fills a record made from the game's table and checks when it counts as completed, how its points
 * add up and what a story reset leaves alone.
 */
#include "games/fernhollow/FernhollowTables.h"

#include <gtest/gtest.h>

#include "games/core/GameInfo.h"

namespace games::fernhollow {
namespace {

TEST(Fernhollow, ItsMapIsCompletedByFourModesAndScoredByAllSeven)
{
    GameInfo record(gameTable().record);
    ASSERT_EQ(record.sceneInfo.size(), 14U);
    for (SceneInfo& scene : record.sceneInfo) {
        scene.hoType = {1, 1, 1, 1, 0, 0, 0};
        scene.score = {1, 1, 1, 1, 1, 1, 1};
    }
    EXPECT_TRUE(record.isCompleted());
    // Fourteen scenes times seven scores of 1 give 98, though just four of the seven modes are
    // marked done.
    EXPECT_EQ(record.getTotalScore(), 98U);
    record.sceneInfo[13].hoType[3] = 0;
    EXPECT_FALSE(record.isCompleted());

    record.currentSceneNum = 12;
    record.scoreStoryMode = 300;
    record.resetStoryMode();
    EXPECT_EQ(record.currentSceneNum, 0U);
    EXPECT_EQ(record.scoreStoryMode, 0U);
    EXPECT_EQ(record.sceneInfo[0].score[0], 1U);
}

}  // namespace
}  // namespace games::fernhollow
