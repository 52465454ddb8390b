/*
 * Checks how a game record is written to JSON and read back against a RecordLayout, and how the
 * record then judges completion, totals and resets. The decoding tests hand stored JSON to
 * decodeGameInfo, which builds a record shaped by the layout and notes in a list of strings what
 * it had to mend. They compare both the record and that list, since a missing field is normal and
 * leaves no note while a misshapen one does. The GameInfo tests work on records in memory and need
 * no JSON.
 */
#include "games/core/RecordSchema.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace games {
namespace {

using Json = nlohmann::json;

/// A small game: three scenes of four modes on an arcade map, memory counting towards the total.
RecordLayout smallLayout()
{
    // Completion and total are given different pairs of modes, sharing only IMAGES, so that a
    // mix-up between the two lists would show in the results.
    RecordLayout layout;
    layout.sceneCount = 3;
    layout.casualSceneCount = 2;
    layout.modeCount = 4;
    layout.sceneList = RecordLayout::SceneList::ARCADE;
    layout.completionModes = {HoType::IMAGES, HoType::SHAPES};
    layout.summedModes = {HoType::IMAGES, HoType::WORDS};
    layout.lastStoryStep = 28;
    return layout;
}

TEST(RecordSchema, ARecordComesBackWithEveryStoredField)
{
    // The values set below differ from the initial ones and stay inside the layout's limits, such
    // as step 12 of at most 28 and 2 stars of at most 3. A lost field or a needless clamp would
    // therefore break the comparison.
    const RecordLayout layout = smallLayout();
    GameInfo first(layout);
    EXPECT_FALSE(first.sceneInfo.front().isEnable);
    EXPECT_TRUE(first.showEmailScreen);
    EXPECT_EQ(first.getTotalScore(), 0U);

    first.sceneInfo[1] = {true, true, {1, 0, 1, 0}, {120, 0, 90, 0}, 2};
    first.casualSceneInfo[0].isEnable = true;
    first.matchThreeCount = 7;
    first.difficultLevel = DifficultLevel::EXPERT;
    first.isFinishedCasualNormal = true;
    first.currentSceneNum = 12;
    first.scoreStoryMode = 4321;
    first.currentMode = "story";
    // This field is signed: a negative number has to survive, unlike a score, which is raised to
    // 0.
    first.currentNum = -3;
    first.gameMode = GameMode::MEMORY_MODE;
    first.showEmailScreen = false;
    first.boughtItem = {4, 9};
    first.currentLookVec = {{0, 2}, {1, 5}};

    std::vector<std::string> mends;
    // Going through dump and parse turns the record into real text and back, so the number types
    // are those the parser picks and not the ones the encoder put in.
    const GameInfo again = decodeGameInfo(Json::parse(encodeGameInfo(first).dump()), layout, mends);
    EXPECT_EQ(again, first);
    EXPECT_TRUE(mends.empty());
}

TEST(RecordSchema, AFieldThatWasNeverStoredKeepsItsInitialValue)
{
    const RecordLayout layout = smallLayout();
    std::vector<std::string> mends;
    // A single key is stored; the remaining fields must match a record freshly built from the same
    // layout, and their absence is not counted as a mend.
    const GameInfo record = decodeGameInfo(Json{{"matchThreeCount", 3}}, layout, mends);
    EXPECT_EQ(record.matchThreeCount, 3U);
    EXPECT_EQ(record.sceneInfo, GameInfo(layout).sceneInfo);
    EXPECT_TRUE(record.showEmailScreen);
    EXPECT_TRUE(mends.empty());
}

TEST(RecordSchema, ListsOfTheWrongLengthArePaddedOrCut)
{
    const RecordLayout layout = smallLayout();
    std::vector<std::string> mends;
    // One scene is stored where the layout has three, its hoType has two entries of four, and four
    // casual scenes stand where two belong.
    const Json stored{
        {"sceneInfo", {{{"isEnable", true}, {"hoType", {1, 1}}}}},
        {"casualSceneInfo", Json::array({Json::object(), Json::object(), Json::object(), Json::object()})},
    };
    const GameInfo record = decodeGameInfo(stored, layout, mends);
    ASSERT_EQ(record.sceneInfo.size(), 3U);
    EXPECT_TRUE(record.sceneInfo[0].isEnable);
    // The stored flags keep their places and the missing ones are filled with 0, so modes 2 and 3
    // count as not done.
    EXPECT_EQ(record.sceneInfo[0].hoType, (std::vector<std::uint32_t>{1, 1, 0, 0}));
    EXPECT_EQ(record.sceneInfo[0].score, (std::vector<std::uint32_t>{0, 0, 0, 0}));
    EXPECT_EQ(record.sceneInfo[2], SceneInfo::fresh(4));
    EXPECT_EQ(record.casualSceneInfo.size(), 2U);
    // One mend each for the short scene list, the short hoType list and the casual list that was
    // cut. The absent score list adds none.
    EXPECT_EQ(mends.size(), 3U);
}

TEST(RecordSchema, NumbersOutOfRangeAreClampedAndWrongKindsIgnored)
{
    const RecordLayout layout = smallLayout();
    // A row pairs stored JSON with a predicate on the decoded record. The predicates are plain
    // function pointers, so their lambdas cannot capture anything.
    struct Case {
        const char* what;
        Json stored;
        bool (*holds)(const GameInfo&);
        // Most rows expect a mend. The flag stored as 1 turns this off, because a number is
        // accepted as a flag without a note.
        bool mended = true;
    };
    // Numbers are clamped, not wrapped: 5000000000 becomes 4294967295, where wrapping to 32 bits
    // would give 705032704. Fractions lose their tail, so 4.75 becomes 4 and not 5. A value of the
    // wrong kind leaves the initial value, which is why showEmailScreen stays true when a list is
    // stored for it.
    const std::vector<Case> cases{
        {"stars above three",
         {{"sceneInfo", {{{"starsNum", 7}}}}},
         [](const GameInfo& r) { return r.sceneInfo[0].starsNum == 3; }},
        {"a done flag of 2",
         {{"sceneInfo", {{{"hoType", {2, 0, 0, 0}}}}}},
         [](const GameInfo& r) { return r.sceneInfo[0].hoType[0] == 1; }},
        {"a negative score",
         {{"sceneInfo", {{{"score", {-40, 5, 0, 0}}}}}},
         [](const GameInfo& r) {
             // Only the bad entry changes: -40 is raised to 0 and the 5 beside it stays.
             return r.sceneInfo[0].score == std::vector<std::uint32_t>{0, 5, 0, 0};
         }},
        {"a difficulty past expert",
         {{"difficultLevel", 9}},
         [](const GameInfo& r) { return r.difficultLevel == DifficultLevel::EXPERT; }},
        {"a story step past the last",
         {{"currentSceneNum", 500}},
         [](const GameInfo& r) { return r.currentSceneNum == 28; }},
        {"a score past 32 bits",
         {{"scoreStoryMode", 5000000000LL}},
         [](const GameInfo& r) { return r.scoreStoryMode == 4294967295U; }},
        {"a fraction", {{"matchThreeCount", 4.75}}, [](const GameInfo& r) { return r.matchThreeCount == 4; }},
        {"a text where a number goes",
         {{"matchThreeCount", "many"}},
         [](const GameInfo& r) { return r.matchThreeCount == 0; }},
        {"a number where a flag goes",
         {{"isFinishedCasualNormal", 1}},
         [](const GameInfo& r) { return r.isFinishedCasualNormal; },
         false},
        {"a list where a flag goes", {{"showEmailScreen", {1}}}, [](const GameInfo& r) { return r.showEmailScreen; }},
        {"a scene that is no record",
         {{"sceneInfo", {5, {{"isEnable", true}}}}},
         [](const GameInfo& r) { return !r.sceneInfo[0].isEnable && r.sceneInfo[1].isEnable; }},
        {"a worn item that is no record",
         {{"currentLookVec", {{{"categoryId", 0}, {"itemId", 3}}, "hat"}}},
         [](const GameInfo& r) {
             // The text does not drop out of the list, which would shift later entries. At index 1
             // it becomes an entry of category 1 with item 0.
             return r.currentLookVec == std::vector<LookEntry>{{0, 3}, {1, 0}};
         }},
    };
    for (const Case& test : cases) {
        // A new list for each row keeps the mends of one from counting for the next.
        std::vector<std::string> mends;
        const GameInfo record = decodeGameInfo(test.stored, layout, mends);
        EXPECT_TRUE(test.holds(record)) << test.what;
        EXPECT_EQ(!mends.empty(), test.mended) << test.what;
    }
}

TEST(RecordSchema, ARecordThatIsNoObjectStartsAfresh)
{
    const RecordLayout layout = smallLayout();
    std::vector<std::string> mends;
    // Nothing can be read by key from an array, so the whole record falls back to a fresh one,
    // with a single mend for it.
    EXPECT_EQ(decodeGameInfo(Json::array({1, 2}), layout, mends), GameInfo(layout));
    ASSERT_EQ(mends.size(), 1U);
}

TEST(GameInfo, CompletionAndTotalCountOnlyTheGamesModes)
{
    const RecordLayout layout = smallLayout();
    GameInfo record(layout);
    for (SceneInfo& scene : record.sceneInfo) {
        scene.hoType = {1, 1, 0, 0};
        scene.score = {100, 1000, 10, 5};
    }
    EXPECT_TRUE(record.isCompleted());
    // Only IMAGES and WORDS are summed, at indexes 0 and 2: three scenes of 100 + 10 make 330. The
    // 1000 and the 5 are left out.
    EXPECT_EQ(record.getTotalScore(), 330U);
    // SHAPES is now missing in the last scene, which is enough to undo completion of the game,
    // while IMAGES alone still makes the scene count as begun.
    record.sceneInfo[2].hoType = {1, 0, 1, 1};
    EXPECT_FALSE(record.isCompleted());
    EXPECT_TRUE(record.checkSceneIsOneComplete(2));
    // The two modes done here are not completion modes, so they do not count for the scene.
    record.sceneInfo[2].hoType = {0, 0, 1, 1};
    EXPECT_FALSE(record.checkSceneIsOneComplete(2));
    // Index 3 lies just past the three scenes and must answer false instead of reading beyond the
    // list.
    EXPECT_FALSE(record.checkSceneIsOneComplete(3));
}

TEST(GameInfo, ResetsRenewTheListOfTheModeTheyReset)
{
    RecordLayout arcade = smallLayout();
    RecordLayout story = smallLayout();
    story.sceneList = RecordLayout::SceneList::STORY;
    // The layout decides which reset owns sceneInfo: the arcade reset for ARCADE, the story reset
    // for STORY. Pointers are used so that the branch below can tell the layouts apart by address.
    for (const RecordLayout* layout : {&arcade, &story}) {
        GameInfo record(*layout);
        record.sceneInfo[1].hoType = {1, 1, 1, 1};
        record.currentSceneNum = 5;
        record.scoreStoryMode = 900;
        record.boughtItem = {1};
        record.currentLookVec = {{0, 1}};
        record.difficultLevel = DifficultLevel::NORMAL;
        record.isFinishedCasualNormal = true;

        // Resets change the record in place, so each works on its own copy and the original stays
        // for comparison.
        GameInfo afterStory = record;
        afterStory.resetStoryMode();
        EXPECT_TRUE(afterStory.boughtItem.empty());
        EXPECT_TRUE(afterStory.currentLookVec.empty());
        GameInfo afterArcade = record;
        afterArcade.resetArcadeMode();
        EXPECT_EQ(afterArcade.difficultLevel, DifficultLevel::CASUAL);
        EXPECT_FALSE(afterArcade.isFinishedCasualNormal);

        const GameInfo& renewed = layout == &story ? afterStory : afterArcade;
        const GameInfo& kept = layout == &story ? afterArcade : afterStory;
        // A reset opens the first scene, which a newly built record leaves closed.
        EXPECT_TRUE(renewed.sceneInfo[0].isEnable);
        EXPECT_EQ(renewed.sceneInfo[1], SceneInfo::fresh(4));
        EXPECT_EQ(kept.sceneInfo, record.sceneInfo);
    }
    // With the arcade layout the story has no scene list of its own, and its reset puts the step
    // and the score back to 0.
    GameInfo stepwise(arcade);
    stepwise.currentSceneNum = 5;
    stepwise.scoreStoryMode = 900;
    stepwise.resetStoryMode();
    EXPECT_EQ(stepwise.currentSceneNum, 0U);
    EXPECT_EQ(stepwise.scoreStoryMode, 0U);
    GameInfo mapped(story);
    mapped.scoreStoryMode = 900;
    mapped.resetStoryMode();
    // With the story layout the same reset leaves scoreStoryMode alone.
    EXPECT_EQ(mapped.scoreStoryMode, 900U);
}

}  // namespace
}  // namespace games
