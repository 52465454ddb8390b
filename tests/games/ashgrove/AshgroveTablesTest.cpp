/*
 * Checks the game's tables through the objects built from them: a record for its sizes, scoring
 * and reset, and constants for the defaults.
 */
#include "games/ashgrove/AshgroveTables.h"

#include <gtest/gtest.h>

#include "games/core/Constants.h"
#include "games/core/GameInfo.h"

namespace games::ashgrove {
namespace {

TEST(Ashgrove, ItsStoryMapIsItsSceneListAndItsCasualMapIsNotScored)
{
    GameInfo record(gameTable().record);
    EXPECT_EQ(record.sceneInfo.size(), 50U);
    EXPECT_EQ(record.casualSceneInfo.size(), 10U);
    EXPECT_EQ(record.sceneInfo[0].hoType.size(), 4U);
    record.casualSceneInfo[0].score = {500, 500, 500, 500};
    record.sceneInfo[3].score = {10, 20, 30, 40};
    // Only the story slot counts: 10 + 20 + 30 + 40 = 100, while the casual slot's 2000 is left
    // out.
    EXPECT_EQ(record.getTotalScore(), 100U);

    record.scoreStoryMode = 900;
    record.sceneInfo[3].starsNum = 2;
    record.resetStoryMode();
    // The reset clears the stars but keeps the story score.
    EXPECT_EQ(record.scoreStoryMode, 900U);
    EXPECT_TRUE(record.sceneInfo[0].isEnable);
    EXPECT_EQ(record.sceneInfo[3].starsNum, 0U);

    const Constants constants(gameTable().tunables);
    EXPECT_EQ(constants.GAME_TIME, 150);
    EXPECT_EQ(constants.difficultLevel, DifficultLevel::CASUAL);
}

}  // namespace
}  // namespace games::ashgrove
