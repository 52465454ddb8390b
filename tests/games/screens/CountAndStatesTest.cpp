/*
 * Steps score counts to their end without a stage and compares every level score shown on the way,
 * then checks the state a mode's badge gets from scene records built by hand. `scoresShown` drives
 * a count through its two phases, and `scenes` turns short lists of numbers into records. The
 * expected sequences fix the order of the phases as well as the sums.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/screens/ModeStates.h"
#include "games/screens/PointSummary.h"
#include "games/screens/ScoreCount.h"

namespace games {
namespace {

/// Runs a count to its end and returns the level scores it showed after each step.
std::vector<int> scoresShown(ScoreCount& count)
{
    // The time must be used up before the total is stepped. A step that returns false ends its
    // phase and adds nothing to the list.
    std::vector<int> shown;
    while (count.stepTime()) {
        shown.push_back(count.score());
    }
    while (count.stepTotal()) {
        shown.push_back(count.score());
    }
    return shown;
}

TEST(ScoreCount, EveryCountEndsWithTheTotalAtItsMark)
{
    struct Case {
        const char* what;
        int level;
        int time;
        int mark;
        ScoreCount::Steps steps;
        std::vector<int> shown;
    };
    // The cases show what the three steps do: time taken per step, points per unit of time, and
    // points moved into the total per step. With level 5, time 3 and {1, 1, 4} the score climbs 6,
    // 7, 8 and then falls to 4 and 0, while the total goes from 1000 to its mark of 1008.
    const std::vector<Case> cases{
        {"story: no time, six points in two steps of four", 6, 0, 1006, {1, 1, 4}, {2, 0}},
        {"story: three seconds, one a frame, then the points", 5, 3, 1008, {1, 1, 4}, {6, 7, 8, 4, 0}},
        {"arcade: two points a second", 3, 2, 107, {1, 2, 1}, {5, 7, 6, 5, 4, 3, 2, 1, 0}},
        {"bonus in points, six a step, the last one shorter", 0, 8, 8, {6, 1, 1}, {6, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
        {"hints cost more than the level earned", -6, 0, 994, {1, 1, 4}, {-2, 0}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        ScoreCount count(test.level, test.time, test.mark, test.steps);
        EXPECT_EQ(scoresShown(count), test.shown);
        EXPECT_EQ(count.total(), test.mark);
        EXPECT_EQ(count.time(), 0);
    }
}

TEST(ScoreCount, StartsBelowItsMarkByTheLevelAndTheTimesPoints)
{
    ScoreCount count(40, 10, 1000, {1, 2, 1});
    EXPECT_EQ(count.total(), 1000 - 40 - 20);
    ScoreCount negative(-20, 0, 500, {1, 1, 4});
    // A negative level puts the start above the mark, 500 + 20, so this total counts down.
    EXPECT_EQ(negative.total(), 520);
}

TEST(ScoreCount, TimeIsWrittenAsMinutesAndSeconds)
{
    EXPECT_EQ(clockText(75), "01:15");
    EXPECT_EQ(clockText(9), "00:09");
    EXPECT_EQ(clockText(64), "01:04");
    // Hours are dropped: 3661 seconds are 61 minutes and 1 second, and the minutes wrap to 01.
    EXPECT_EQ(clockText(3600 + 61), "01:01");
}

std::vector<SceneInfo> scenes(std::vector<std::vector<std::uint32_t>> done, std::size_t open)
{
    std::vector<SceneInfo> records;
    for (const auto& modes : done) {
        // Modes beyond the end of the given list keep the values of a fresh record.
        SceneInfo record = SceneInfo::fresh(7);
        for (std::size_t mode = 0; mode < modes.size(); ++mode) {
            record.hoType[mode] = modes[mode];
        }
        // The size before the push is this scene's own index, so `open` = 2 enables scenes 0 and
        // 1.
        record.isEnable = records.size() < open;
        records.push_back(record);
    }
    return records;
}

TEST(ModeStates, AModeOpensOutsideCasualOnlyOnceTheSceneBeforeHasIt)
{
    // Scene 1 has only its word mode done; scene 2 is open.
    const auto records = scenes({{0, 0, 1, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}, 2);
    // The scene argument counts from 0, so 1 is the second scene and the first one's modes decide.
    EXPECT_EQ(badgeState(records, 1, HoType::WORDS, DifficultLevel::NORMAL), ModeState::OPEN);
    EXPECT_EQ(badgeState(records, 1, HoType::IMAGES, DifficultLevel::NORMAL), ModeState::LOCKED);
    EXPECT_EQ(badgeState(records, 1, HoType::ANAGRAM, DifficultLevel::EXPERT), ModeState::LOCKED);
    // At casual difficulty, and in the first scene, nothing is ever locked.
    EXPECT_EQ(badgeState(records, 1, HoType::IMAGES, DifficultLevel::CASUAL), ModeState::OPEN);
    EXPECT_EQ(badgeState(records, 0, HoType::IMAGES, DifficultLevel::EXPERT), ModeState::OPEN);
    // A closed scene's badges show it open: the map hides it anyway.
    EXPECT_EQ(badgeState(records, 2, HoType::IMAGES, DifficultLevel::NORMAL), ModeState::OPEN);
}

TEST(ModeStates, ADoneModeIsGreenOnTheMapYetTheChooserStillLocksItByTheSceneBefore)
{
    const auto records = scenes({{0, 0, 0, 0}, {1, 0, 0, 0}}, 2);
    // The scene's own finished mode outranks the lock on its badge, while the chooser looks at the
    // scene before, where the mode is not done.
    EXPECT_EQ(badgeState(records, 1, HoType::IMAGES, DifficultLevel::NORMAL), ModeState::DONE);
    EXPECT_TRUE(lockedInChooser(records, 1, HoType::IMAGES, DifficultLevel::NORMAL));
    EXPECT_FALSE(lockedInChooser(records, 1, HoType::IMAGES, DifficultLevel::CASUAL));
}

TEST(ModeStates, BadgesAreNamedByModeAndState)
{
    const std::vector<std::string> names{
        std::string(badgeWord(HoType::IMAGES)) + "_" + std::string(stateWord(ModeState::DONE)),
        std::string(badgeWord(HoType::NEGATIVE)),
        std::string(badgeWord(HoType::MEMORY)) + "_" + std::string(stateWord(ModeState::LOCKED))};
    EXPECT_EQ(names, (std::vector<std::string>{"picture_green", "picture", "remember_gray"}));
    // The mode passed in takes the fourth place of those shown.
    EXPECT_EQ(shownModes(HoType::MEMORY)[3], HoType::MEMORY);
}

}  // namespace
}  // namespace games
