/*
 * Checks the goals and the time limit that the endless mode works out from a level number counted
 * from 0.
 */
#include "games/minigames/rules/EndlessLevel.h"

#include <gtest/gtest.h>

namespace games {
namespace {

TEST(EndlessLevel, AsksFiveMoreOfEachColourAndGivesMoreTimeEveryThirdLevel)
{
    struct Case {
        std::uint32_t level;
        int target;
        int seconds;
    };
    // The target is 5 × (level + 1) and the time 60 + 25 × (level / 3) with whole division: level
    // 5 gives 30 and 85, level 9 gives 50 and 60 + 75 = 135.
    for (const Case& expected : {Case{0, 5, 60}, Case{2, 15, 60}, Case{3, 20, 85}, Case{5, 30, 85}, Case{9, 50, 135}}) {
        const EndlessLevel level = endlessLevel(expected.level);
        ASSERT_EQ(level.goals.size(), 5U);
        for (const GoalRow& row : level.goals) {
            EXPECT_EQ(row.target, expected.target) << expected.level;
            EXPECT_EQ(row.count, 0);
        }
        EXPECT_EQ(level.time.limit, expected.seconds) << expected.level;
    }
    EXPECT_EQ(endlessLevel(0).goals.front().type, "red");
    EXPECT_EQ(endlessLevel(0).goals.back().type, "purple");
}

}  // namespace
}  // namespace games
