/*
 * Checks the rules that pick a round's items on their own, without a game or a stage: which
 * entries a round may draw from, how many it draws, and the draw itself. Ranges include both ends,
 * and the random source is seeded, so a result repeats from run to run.
 */
#include "games/play/rules/ItemChoice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace games {
namespace {

TEST(ItemChoice, RangesFollowTheRoadAndFindModeAndDefaultToTheWholeRoom)
{
    // Shapes and words share entry 23, so a range may overlap its neighbour.
    const ChoiceRanges ranges{EntryRange{0, 30},
                              {{HoType::IMAGES, {0, 11}}, {HoType::SHAPES, {12, 23}}, {HoType::WORDS, {23, 34}}}};
    struct Case {
        ChoiceRanges table;
        RoundKind kind;
        HoType mode;
        EntryRange expected;
    };
    // A story round takes the story range whatever the mode. An arcade mode missing from the
    // table, or an empty table, falls back to the whole room, which for 40 items is 0 to 39.
    const Case cases[] = {
        {ranges, RoundKind::Arcade, HoType::IMAGES, {0, 11}},
        {ranges, RoundKind::Arcade, HoType::SHAPES, {12, 23}},
        {ranges, RoundKind::Arcade, HoType::WORDS, {23, 34}},
        {ranges, RoundKind::Story, HoType::WORDS, {0, 30}},
        {ranges, RoundKind::Arcade, HoType::MEMORY, {0, 39}},
        {ChoiceRanges{}, RoundKind::Story, HoType::SHAPES, {0, 39}},
        {ChoiceRanges{}, RoundKind::Arcade, HoType::MEMORY, {0, 39}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rangeFor(c.table, c.kind, c.mode, 40), c.expected) << static_cast<int>(c.mode);
    }
}

TEST(ItemChoice, TwelveItemsUnlessMemoryWhereTheGamesOwnCountWins)
{
    // Outside memory both counts passed in are ignored. In memory the game's own count of 6 beats
    // the 9, which is used just when the game gives none.
    EXPECT_EQ(itemsToFind(HoType::SHAPES, 6, 3), ITEMS_PER_ROUND);
    EXPECT_EQ(itemsToFind(HoType::MEMORY, std::nullopt, 3), 3);
    EXPECT_EQ(itemsToFind(HoType::MEMORY, 6, 9), 6);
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
    // 23 to 34 holds 34 - 23 + 1 = 12 entries, and over the 200 seeds all of them must turn up.
    EXPECT_EQ(seen.size(), 12u);
}

TEST(ItemChoice, AWholeRangeComesInSomeOrderAndAShortOneGivesWhatItHas)
{
    runtime::Random random(7);
    std::vector<int> all = chooseEntries({12, 23}, 12, random);
    std::vector<int> sorted = all;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}));
    // This rests on seed 7 giving an order other than ascending, so a change to how the draw uses
    // the random source could upset it without breaking the rule.
    EXPECT_NE(all, sorted);
    EXPECT_EQ(chooseEntries({0, 4}, 12, random).size(), 5u);
    // A range whose last entry is one below its first is the empty range.
    EXPECT_TRUE(chooseEntries({0, -1}, 12, random).empty());
}

}  // namespace
}  // namespace games
