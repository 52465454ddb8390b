/*
 * Checks the order of a find list on bare numbers. The first places, as many as the constructor is
 * told, are live and the rest wait. remove returns the entry that goes live because of it, or
 * nothing.
 */
#include "games/play/rules/FindList.h"

#include <gtest/gtest.h>

namespace games {
namespace {

TEST(FindList, TheFirstWaitingEntryTakesTheFreedSlotAndTheOthersKeepTheirs)
{
    FindList list({10, 11, 12, 13, 14}, 3, Refill::IntoFreedPlace);
    EXPECT_TRUE(list.isLive(12));
    EXPECT_FALSE(list.isLive(13));
    // 13 takes place 1 and 14 stays behind the live three.
    EXPECT_EQ(list.remove(11), 13);
    EXPECT_EQ(list.entries(), (std::vector<int>{10, 13, 12, 14}));
    EXPECT_TRUE(list.isLive(13));
    EXPECT_EQ(list.remove(10), 14);
    EXPECT_EQ(list.entries(), (std::vector<int>{14, 13, 12}));
    EXPECT_EQ(list.remove(13), std::nullopt);
    // With nobody waiting the list simply closes up, so 12 moves from place 2 to 1.
    EXPECT_EQ(list.entries(), (std::vector<int>{14, 12}));
    EXPECT_FALSE(list.isLast(12));
    EXPECT_EQ(list.remove(14), std::nullopt);
    EXPECT_TRUE(list.isLast(12));
}

TEST(FindList, EveryLaterEntryMovesUpAndTheOneReachingTheThirdPlaceGoesLive)
{
    FindList list({10, 11, 12, 13, 14}, 3, Refill::MoveUp);
    EXPECT_EQ(list.remove(11), 13);
    EXPECT_EQ(list.entries(), (std::vector<int>{10, 12, 13, 14}));
    EXPECT_EQ(list.positionOf(14), 3);
    // 14 was only waiting, so its removal brings nothing to life.
    EXPECT_EQ(list.remove(14), std::nullopt);
    EXPECT_EQ(list.remove(10), std::nullopt);
    EXPECT_EQ(list.entries(), (std::vector<int>{12, 13}));
}

TEST(FindList, InMemoryRoundsEveryEntryIsLiveAndNothingRefills)
{
    for (Refill refill : {Refill::IntoFreedPlace, Refill::MoveUp}) {
        FindList list({1, 2, 3, 4, 5, 6}, 6, refill);
        EXPECT_TRUE(list.isLive(6));
        EXPECT_EQ(list.remove(4), std::nullopt);
        EXPECT_EQ(list.size(), 5);
        EXPECT_FALSE(list.positionOf(4));
        // Removing an entry that is already gone changes nothing.
        EXPECT_EQ(list.remove(4), std::nullopt);
        EXPECT_EQ(list.size(), 5);
    }
}

}  // namespace
}  // namespace games
