/*
 * Tests the arcade's rules on bare records, with no game or screens. `recordFinish` writes a
 * round's mark and score and opens or closes slots, `gateOpen` weighs a total against a threshold,
 * and `chooseMapMessages` picks what the map tells. The last of these also changes the record by
 * marking messages as told, so the number and order of calls within a test matter.
 */
#include "games/briarstone/ArcadeRules.h"

#include <gtest/gtest.h>

#include "games/briarstone/BriarstoneTables.h"

namespace games::briarstone {
namespace {

// A record as the tables give it, with the first slot open for certain.
GameInfo freshRecord()
{
    GameInfo record(gameTable().record);
    record.sceneInfo.front().isEnable = true;
    return record;
}

// Sets slots open and modes done, but leaves the scores and `isFinishedCasualNormal` alone, so
// that a test can watch `recordFinish` raise the flag.
void completeAll(GameInfo& record)
{
    for (SceneInfo& scene : record.sceneInfo) {
        scene.isEnable = true;
        for (HoType mode : {HoType::IMAGES, HoType::SHAPES, HoType::WORDS, HoType::MEMORY}) {
            scene.hoType[indexOf(mode)] = 1;
        }
    }
}

TEST(ArcadeRules, MapButtonsLeadToTheirSlotsAndNothingElseDoes)
{
    EXPECT_EQ(slotOfButton("ho1"), 0U);
    // There are fourteen slots: ho14 is the last, at index 13, and ho15 is refused.
    EXPECT_EQ(slotOfButton("ho14"), 13U);
    for (const char* other : {"ho0", "ho15", "ho", "ho1x", "hop", "onMenu", "Expert"}) {
        EXPECT_EQ(slotOfButton(other), std::nullopt) << other;
    }
    EXPECT_EQ(SLOT_ROOMS[0], "4");
    EXPECT_EQ(SLOT_ROOMS[13], "1");
}

TEST(ArcadeRules, GatesOpenAtTheirDifficultysThresholdsAndAlwaysAtCasual)
{
    struct Case {
        std::size_t gate;
        DifficultLevel level;
        std::uint32_t total;
        bool open;
    };
    // Each threshold is tried one point short and then exactly met, so reaching it is enough.
    const Case cases[] = {
        {0, DifficultLevel::NORMAL, 1399, false}, {0, DifficultLevel::NORMAL, 1400, true},
        {0, DifficultLevel::EXPERT, 2799, false}, {0, DifficultLevel::EXPERT, 2800, true},
        {1, DifficultLevel::NORMAL, 2799, false}, {1, DifficultLevel::NORMAL, 2800, true},
        {1, DifficultLevel::EXPERT, 8399, false}, {1, DifficultLevel::EXPERT, 8400, true},
        {0, DifficultLevel::CASUAL, 0, true},     {1, DifficultLevel::CASUAL, 0, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(gateOpen(GATES[c.gate], c.level, c.total), c.open)
            << "gate " << c.gate << " at " << static_cast<int>(c.level) << " with " << c.total;
    }
}

TEST(ArcadeRules, EveryFinishReweighsTheGatesWithTheNewTotal)
{
    GameInfo record = freshRecord();
    // The fourth slot is never played, yet its gate opens once the total reaches the threshold.
    recordFinish(record, 0, HoType::IMAGES, 1400, DifficultLevel::NORMAL);
    // Slot 1 opens because slot 0 was finished. The 1400 also meets the first gate, which guards
    // slot 4, while the gate of slot 8 needs 2800.
    EXPECT_TRUE(record.sceneInfo[1].isEnable);
    EXPECT_TRUE(record.sceneInfo[4].isEnable);
    EXPECT_FALSE(record.sceneInfo[8].isEnable);

    // A worse replay replaces the score and closes the gate again, though the slot before has just been opened.
    recordFinish(record, 0, HoType::IMAGES, 100, DifficultLevel::NORMAL);
    recordFinish(record, 3, HoType::SHAPES, 200, DifficultLevel::NORMAL);
    // 100 + 200: the replay's 100 took the place of the 1400 and was not added to it.
    EXPECT_EQ(record.getTotalScore(), 300U);
    EXPECT_FALSE(record.sceneInfo[4].isEnable);
    EXPECT_EQ(record.sceneInfo[3].hoType[indexOf(HoType::SHAPES)], 1U);
}

TEST(ArcadeRules, CasualOpensSlotsOneAfterAnotherWithoutGates)
{
    GameInfo record = freshRecord();
    // Slots 0 to 3 are finished with no points at all, which opens slot 4 and nothing beyond it.
    for (std::size_t slot = 0; slot < 4; ++slot) {
        recordFinish(record, slot, HoType::WORDS, 0, DifficultLevel::CASUAL);
    }
    EXPECT_TRUE(record.sceneInfo[4].isEnable);
    EXPECT_FALSE(record.sceneInfo[5].isEnable);
    EXPECT_EQ(chooseMapMessages(record, DifficultLevel::CASUAL).gate, std::nullopt);
}

TEST(ArcadeRules, ANegativeRoundCountsAsAPictureRound)
{
    GameInfo record = freshRecord();
    recordFinish(record, 2, HoType::NEGATIVE, 50, DifficultLevel::CASUAL);
    // The mark goes to the pictures, yet the score stays in the negative mode's own place.
    EXPECT_EQ(record.sceneInfo[2].hoType[indexOf(HoType::IMAGES)], 1U);
    EXPECT_EQ(record.sceneInfo[2].score[indexOf(HoType::NEGATIVE)], 50U);
}

TEST(ArcadeRules, GateMessagesShowOnceAndTheFartherGateWins)
{
    GameInfo record = freshRecord();
    record.sceneInfo[3].hoType[0] = 1;
    // The first call marks the message as told, so the same call right after it gives none.
    EXPECT_EQ(chooseMapMessages(record, DifficultLevel::NORMAL).gate, MapMessage::REACH_1400);
    EXPECT_EQ(chooseMapMessages(record, DifficultLevel::NORMAL).gate, std::nullopt);

    // Both gates have something to say: only the second is shown, and both are marked.
    record.sceneInfo[4].isEnable = true;
    record.sceneInfo[7].hoType[0] = 1;
    EXPECT_EQ(chooseMapMessages(record, DifficultLevel::EXPERT).gate, MapMessage::REACH_8400);
    EXPECT_TRUE(record.sceneInfo[4].isMsg);
    EXPECT_TRUE(record.sceneInfo[7].isMsg);
    EXPECT_EQ(chooseMapMessages(record, DifficultLevel::EXPERT).gate, std::nullopt);
}

TEST(ArcadeRules, APointsMessageNamesTheThresholdOfItsGateAndDifficulty)
{
    struct Case {
        std::size_t before;
        DifficultLevel level;
        MapMessage message;
    };
    for (const Case& c : {Case{3, DifficultLevel::NORMAL, MapMessage::REACH_1400},
                          Case{3, DifficultLevel::EXPERT, MapMessage::REACH_2800},
                          Case{7, DifficultLevel::NORMAL, MapMessage::REACH_2800},
                          Case{7, DifficultLevel::EXPERT, MapMessage::REACH_8400}}) {
        // A new record for each case, so that no mark left by one case reaches the next.
        GameInfo record = freshRecord();
        record.sceneInfo[c.before].hoType[indexOf(HoType::MEMORY)] = 1;
        EXPECT_EQ(chooseMapMessages(record, c.level).gate, c.message) << c.before;
    }
}

TEST(ArcadeRules, CompletionIsToldOnceBelowExpertAndAtEveryMapAtExpert)
{
    GameInfo record = freshRecord();
    completeAll(record);
    // True tells that this finish completed the map, and the flag is raised along with it.
    EXPECT_TRUE(recordFinish(record, 13, HoType::IMAGES, 10, DifficultLevel::NORMAL));
    EXPECT_TRUE(record.isFinishedCasualNormal);

    const MapMessages first = chooseMapMessages(record, DifficultLevel::NORMAL);
    EXPECT_EQ(first.completion, MapMessage::DONE_NORMAL);
    // `completed` describes the map and stays true, while `completion` is the message and is given
    // once at this difficulty.
    EXPECT_TRUE(first.completed);
    const MapMessages again = chooseMapMessages(record, DifficultLevel::NORMAL);
    EXPECT_EQ(again.completion, std::nullopt);
    EXPECT_TRUE(again.completed);

    record.difficultLevel = DifficultLevel::EXPERT;
    for (int showing = 0; showing < 2; ++showing) {
        EXPECT_EQ(chooseMapMessages(record, DifficultLevel::EXPERT).completion, MapMessage::DONE_EXPERT);
    }
    // One more finish on a map already completed returns false.
    EXPECT_FALSE(recordFinish(record, 13, HoType::IMAGES, 10, DifficultLevel::EXPERT));
}

TEST(ArcadeRules, CasualCompletionOpensExpert)
{
    GameInfo record = freshRecord();
    completeAll(record);
    // One mode of the last slot is left undone, so the finish below is the one that completes the
    // map; zero points are enough at casual.
    record.sceneInfo[13].hoType[0] = 0;
    EXPECT_FALSE(record.isFinishedCasualNormal);
    EXPECT_TRUE(recordFinish(record, 13, HoType::IMAGES, 0, DifficultLevel::CASUAL));
    EXPECT_EQ(chooseMapMessages(record, DifficultLevel::CASUAL).completion, MapMessage::DONE_CASUAL);
}

}  // namespace
}  // namespace games::briarstone
