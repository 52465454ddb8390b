/*
 * Checks the arcade rules as plain functions on a record, with no game loaded. A test builds a
 * GameInfo from the game table, lets scoreSceneEnd or applyGates write into it, and then reads the
 * record or asks messagesAfterSummary what the map has to tell. The record carries the state
 * between these calls, so their order matters: scoring comes before the messages, and a second ask
 * on the same record shows what is told only once.
 */
#include "games/fernhollow/ArcadeRules.h"

#include <gtest/gtest.h>

#include "games/fernhollow/FernhollowTables.h"

namespace games::fernhollow {
namespace {

GameInfo freshArcade()
{
    GameInfo record(gameTable().record);
    record.resetArcadeMode();
    return record;
}

/// Every variant of every scene done with `points`, but for the anagram of the last scene.
GameInfo nearlyComplete(std::uint32_t points)
{
    GameInfo record = freshArcade();
    for (SceneInfo& scene : record.sceneInfo) {
        scene.isEnable = true;
        scene.isMsg = true;
        // Slots 0 to 3 hold the four variants, with the anagram in slot 3, and slots 4 to 6 stay
        // at zero. With 14 scenes this makes 56 results, and 55 once the last anagram is taken out
        // below.
        scene.hoType = {1, 1, 1, 1, 0, 0, 0};
        scene.score = {points, points, points, points, 0, 0, 0};
    }
    record.sceneInfo.back().hoType[3] = 0;
    record.sceneInfo.back().score[3] = 0;
    record.sceneInfo.back().isMsg = false;
    return record;
}

TEST(ArcadeScoring, TheTimeBonusJoinsTheStoredScoreButNotTheLevelScore)
{
    struct Case {
        DifficultLevel difficulty;
        std::uint32_t stored;
    };
    for (const Case c :
         {Case{DifficultLevel::CASUAL, 200}, Case{DifficultLevel::NORMAL, 250}, Case{DifficultLevel::EXPERT, 350}}) {
        GameInfo record = freshArcade();
        // The 25 is the time left over. It adds nothing in casual, 25 * 2 = 50 in normal and 25 *
        // 6 = 150 in expert, which gives the stored 200, 250 and 350.
        const SceneEnd end = scoreSceneEnd(record, c.difficulty, 2, HoType::WORDS, 200, 25);
        EXPECT_EQ(end.levelScore, 200);
        EXPECT_EQ(record.sceneInfo[2].score[2], c.stored);
        EXPECT_EQ(record.sceneInfo[2].hoType[2], 1U);
        EXPECT_TRUE(record.sceneInfo[3].isEnable);
    }
}

TEST(ArcadeScoring, ANegativePictureCountsAsThePictureAndAWorseReplayReplacesTheScore)
{
    GameInfo record = freshArcade();
    // The scene decides how its pictures are played: the second one turns them to negative, while
    // its shapes stay as they are.
    EXPECT_EQ(playedMode(arcadeSlots()[1], HoType::IMAGES), HoType::NEGATIVE);
    EXPECT_EQ(playedMode(arcadeSlots()[0], HoType::IMAGES), HoType::IMAGES);
    EXPECT_EQ(playedMode(arcadeSlots()[1], HoType::SHAPES), HoType::SHAPES);
    scoreSceneEnd(record, DifficultLevel::CASUAL, 1, HoType::NEGATIVE, 300, 0);
    EXPECT_EQ(record.sceneInfo[1].hoType[0], 1U);
    EXPECT_EQ(record.getTotalScore(), 300U);
    // The last result counts, not the best one: 120 overwrites 300, so a total can fall and a gate
    // can close again.
    scoreSceneEnd(record, DifficultLevel::CASUAL, 1, HoType::NEGATIVE, 120, 0);
    EXPECT_EQ(record.getTotalScore(), 120U);
}

TEST(ArcadeGates, OpenAtTheirTotalAndCloseWhenItFallsBelow)
{
    struct Case {
        DifficultLevel difficulty;
        std::uint32_t total;
        bool fifthOpen;
        bool tenthOpen;
    };
    const Case cases[] = {
        {DifficultLevel::NORMAL, 2399, false, false}, {DifficultLevel::NORMAL, 2400, true, false},
        {DifficultLevel::NORMAL, 4800, true, true},   {DifficultLevel::EXPERT, 4799, false, false},
        {DifficultLevel::EXPERT, 4800, true, false},  {DifficultLevel::EXPERT, 9600, true, true},
    };
    for (const Case& c : cases) {
        GameInfo record = freshArcade();
        // Starts the fifth scene in the opposite state, so that applyGates has to write both
        // answers: it must close an open scene at 2399 and open a closed one at 2400.
        record.sceneInfo[4].isEnable = !c.fifthOpen;
        record.sceneInfo[0].score[0] = c.total;
        applyGates(record, c.difficulty);
        EXPECT_EQ(record.sceneInfo[4].isEnable, c.fifthOpen) << c.total;
        EXPECT_EQ(record.sceneInfo[9].isEnable, c.tenthOpen) << c.total;
    }
    // Casual play has no gates: finishing the fourth scene opens the fifth.
    GameInfo casual = freshArcade();
    scoreSceneEnd(casual, DifficultLevel::CASUAL, 3, HoType::IMAGES, 10, 0);
    EXPECT_TRUE(casual.sceneInfo[4].isEnable);
    GameInfo normal = freshArcade();
    scoreSceneEnd(normal, DifficultLevel::NORMAL, 3, HoType::IMAGES, 10, 0);
    EXPECT_FALSE(normal.sceneInfo[4].isEnable);
}

TEST(ArcadeMessages, TheMapTellsTheThresholdThenTheOpenedSceneOnce)
{
    GameInfo record = freshArcade();
    // 2000 points with no time left over stay 400 short of the normal gate at 2400, so the
    // threshold is told. The 400 for the shapes further down meet the gate exactly.
    scoreSceneEnd(record, DifficultLevel::NORMAL, 3, HoType::IMAGES, 2000, 0);
    auto told = messagesAfterSummary(record, DifficultLevel::NORMAL, 3, false);
    ASSERT_EQ(told.size(), 1U);
    EXPECT_EQ(told[0].first, "To unlock more levels reach 2400 points in total!");
    EXPECT_FALSE(record.sceneInfo[4].isMsg);

    scoreSceneEnd(record, DifficultLevel::NORMAL, 3, HoType::SHAPES, 400, 0);
    told = messagesAfterSummary(record, DifficultLevel::NORMAL, 3, false);
    ASSERT_EQ(told.size(), 1U);
    EXPECT_EQ(told[0].first, "Well done! next level available!");
    EXPECT_TRUE(messagesAfterSummary(record, DifficultLevel::NORMAL, 3, false).empty());

    GameInfo expert = freshArcade();
    // The scene just finished decides which threshold is named: the ninth lies before the second
    // gate, so 9600 is told although 10 points miss the first gate of 4800 as well.
    scoreSceneEnd(expert, DifficultLevel::EXPERT, 8, HoType::WORDS, 10, 0);
    told = messagesAfterSummary(expert, DifficultLevel::EXPERT, 8, false);
    ASSERT_EQ(told.size(), 1U);
    EXPECT_EQ(told[0].first, "To unlock more levels reach 9600 points in total!");
}

TEST(ArcadeMessages, ACompleteMapOpensExpertOnceAndExpertThanksEveryTime)
{
    GameInfo casual = nearlyComplete(10);
    scoreSceneEnd(casual, DifficultLevel::CASUAL, 13, HoType::ANAGRAM, 10, 0);
    EXPECT_TRUE(casual.isFinishedCasualNormal);
    auto told = messagesAfterSummary(casual, DifficultLevel::CASUAL, 13, true);
    ASSERT_EQ(told.size(), 1U);
    EXPECT_EQ(told[0].second, "You’ve completed the game in the casual mode with 4 stars in each level!\n"
                              "Expert mode is now unlocked in the main menu!");
    EXPECT_TRUE(messagesAfterSummary(casual, DifficultLevel::CASUAL, 13, true).empty());

    GameInfo normal = nearlyComplete(100);
    // 55 results of 100 make 5500, and the last anagram adds 100 + 5 * 2 = 110, hence the 5610 in
    // the text.
    scoreSceneEnd(normal, DifficultLevel::NORMAL, 13, HoType::ANAGRAM, 100, 5);
    told = messagesAfterSummary(normal, DifficultLevel::NORMAL, 13, normal.isFinishedCasualNormal);
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back().second, "You’ve completed the game in the normal mode with the score of 5610 pts in total "
                                  "and 4 stars in each level!\nExpert mode is now unlocked in the main menu!");

    GameInfo expert = nearlyComplete(100);
    scoreSceneEnd(expert, DifficultLevel::EXPERT, 13, HoType::ANAGRAM, 100, 0);
    EXPECT_FALSE(expert.isFinishedCasualNormal);
    // Asks twice on the same record: unlike the casual ending above, the expert one is told again.
    for (int visit = 0; visit < 2; ++visit) {
        told = messagesAfterSummary(expert, DifficultLevel::EXPERT, 13, false);
        ASSERT_FALSE(told.empty());
        EXPECT_NE(told.back().second.find("expert mode with the score of 5600 pts"), std::string::npos);
        EXPECT_NE(told.back().second.find("Thank you for playing"), std::string::npos);
    }
}

TEST(ArcadeRules, TimesAndMapButtons)
{
    EXPECT_EQ(freshTimes(DifficultLevel::NORMAL).seconds, 60);
    EXPECT_EQ(continuedTimes(DifficultLevel::NORMAL).seconds, 70);
    EXPECT_EQ(freshTimes(DifficultLevel::EXPERT).seconds, 30);
    EXPECT_EQ(continuedTimes(DifficultLevel::EXPERT).seconds, 50);
    EXPECT_EQ(freshTimes(DifficultLevel::EXPERT).hintDelay, 20);
    EXPECT_EQ(continuedTimes(DifficultLevel::CASUAL).hintDelay, 10);
    EXPECT_EQ(mapPick("ho1"), 0U);
    EXPECT_EQ(mapPick("ho14"), 13U);
    // Names count from 1 and indexes from 0, so ho1 to ho14 pass. A number out of range, a missing
    // one or a letter after the digits picks nothing.
    for (const char* name : {"ho0", "ho15", "ho", "hoX", "menu", "ho1x"}) {
        EXPECT_FALSE(mapPick(name)) << name;
    }
}

}  // namespace
}  // namespace games::fernhollow
