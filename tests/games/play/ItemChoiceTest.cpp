#include "games/play/rules/ItemChoice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace games {
namespace {

TEST(ItemChoice, RangesFollowTheRoadAndFindModeAndDefaultToTheWholeRoom)
{
    const ChoiceRanges ranges{EntryRange{0, 30},
                              {{FindMode::Images, {0, 11}}, {FindMode::Shapes, {12, 23}}, {FindMode::Words, {23, 34}}}};
    struct Case {
        ChoiceRanges table;
        RoundKind kind;
        FindMode mode;
        EntryRange expected;
    };
    const Case cases[] = {
        {ranges, RoundKind::Arcade, FindMode::Images, {0, 11}},
        {ranges, RoundKind::Arcade, FindMode::Shapes, {12, 23}},
        {ranges, RoundKind::Arcade, FindMode::Words, {23, 34}},
        {ranges, RoundKind::Story, FindMode::Words, {0, 30}},
        {ranges, RoundKind::Arcade, FindMode::Memory, {0, 39}},
        {ChoiceRanges{}, RoundKind::Story, FindMode::Shapes, {0, 39}},
        {ChoiceRanges{}, RoundKind::Arcade, FindMode::Memory, {0, 39}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rangeFor(c.table, c.kind, c.mode, 40), c.expected) << static_cast<int>(c.mode);
    }
}

TEST(ItemChoice, TwelveItemsUnlessMemoryWhereTheGamesOwnCountWins)
{
    EXPECT_EQ(itemsToFind(FindMode::Shapes, 6, 3), ITEMS_PER_ROUND);
    EXPECT_EQ(itemsToFind(FindMode::Memory, std::nullopt, 3), 3);
    EXPECT_EQ(itemsToFind(FindMode::Memory, 6, 9), 6);
}

TEST(ItemChoice, DrawsDistinctEntriesOfTheRangeReachingBothEnds)
{
    std::set<int> seen;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        runtime::Random random(seed);
        const std::vector<int> chosen = chooseEntries({23, 34}, 3, random);
        ASSERT_EQ(chosen.size(), 3u);
        EXPECT_EQ(std::set<int>(chosen.begin(), chosen.end()).size(), 3u);
        for (int index : chosen) {
            EXPECT_TRUE(index >= 23 && index <= 34) << index;
            seen.insert(index);
        }
    }
    EXPECT_EQ(seen.size(), 12u);
}

TEST(ItemChoice, AWholeRangeComesInSomeOrderAndAShortOneGivesWhatItHas)
{
    runtime::Random random(7);
    std::vector<int> all = chooseEntries({12, 23}, 12, random);
    std::vector<int> sorted = all;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}));
    EXPECT_NE(all, sorted);
    EXPECT_EQ(chooseEntries({0, 4}, 12, random).size(), 5u);
    EXPECT_TRUE(chooseEntries({0, -1}, 12, random).empty());
}

}  // namespace
}  // namespace games
