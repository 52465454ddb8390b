/*
 * Checks, through a record built from the game's tables, which modes count towards the total, one
 * slot's completion and the whole map's.
 */
#include "games/briarstone/BriarstoneTables.h"

#include <gtest/gtest.h>

#include "games/core/GameInfo.h"

namespace games::briarstone {
namespace {

TEST(Briarstone, ItsRememberingModeCountsAndItsAnagramDoesNot)
{
    GameInfo record(gameTable().record);
    record.sceneInfo[0].score = {10, 10, 10, 1000, 0, 0, 7};
    // 10 + 10 + 10 + 7 = 37; the 1000 in place 3 is left out.
    EXPECT_EQ(record.getTotalScore(), 37U);

    record.sceneInfo[1].hoType[indexOf(HoType::ANAGRAM)] = 1;
    EXPECT_FALSE(record.checkSceneIsOneComplete(1));
    record.sceneInfo[1].hoType[indexOf(HoType::MEMORY)] = 1;
    EXPECT_TRUE(record.checkSceneIsOneComplete(1));

    for (SceneInfo& scene : record.sceneInfo) {
        scene.hoType = {1, 1, 1, 0, 0, 0, 1};
    }
    EXPECT_TRUE(record.isCompleted());
}

}  // namespace
}  // namespace games::briarstone
