/*
 * Checks the rules of a memory round without any cards on screen: which targets are dealt, how
 * three picks are judged, and where cards lie. A try is always pick, pick, pick and then judge,
 * and a right one moves the next three targets to the front. Two small calculations are checked
 * beside it, the home of a card and the state of a set of flipped cards.
 */
#include "games/minigames/rules/MemoryRound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "games/minigames/rules/MemoryHomes.h"
#include "runtime/time/Random.h"

namespace games {
namespace {

struct MemoryFixture : ::testing::Test {
    // Declared before the round, whose initializer already draws from it.
    runtime::Random random{11};
    MemoryRound round{35, random};

    /// A card that is not among the panel's three.
    int stranger() const
    {
        // Ends only because the board has more unfound cards than the three on the panel.
        for (int card = 0;; ++card) {
            const int place = round.targetPlace(card);
            if (!round.found(card) && (place < 0 || place >= MemoryRound::PICKS)) {
                return card;
            }
        }
    }

    // Runs one whole try. It needs an empty try and three different cards not yet found, since the
    // first two picks must be taken and the third must fill it.
    TryResult tryCards(int a, int b, int c)
    {
        EXPECT_EQ(round.pick(a), PickResult::Picked);
        EXPECT_EQ(round.pick(b), PickResult::Picked);
        EXPECT_EQ(round.pick(c), PickResult::TryFull);
        return round.judge();
    }
};

TEST_F(MemoryFixture, DealsTwelveDistinctTargetsOnEveryBoard)
{
    for (int cards : {30, 35}) {
        for (std::uint64_t seed = 1; seed <= 50; ++seed) {
            random.reseed(seed);
            const MemoryRound fresh(cards, random);
            const std::set<int> distinct(fresh.targets().begin(), fresh.targets().end());
            ASSERT_EQ(fresh.targets().size(), 12U);
            ASSERT_EQ(distinct.size(), 12U);
            // The set is sorted, so its last element is the highest card dealt and must lie on the
            // board.
            ASSERT_LT(*distinct.rbegin(), cards);
        }
    }
    // Seven cards give two tries of three, and the seventh card is left out.
    EXPECT_EQ(MemoryRound(7, random).targets().size(), 6U) << "a small board deals whole tries";
}

TEST_F(MemoryFixture, ARightTryInAnyOrderTakesThePanelsThreeAndShowsTheNext)
{
    // A copy, because the round drops the found targets from its own list.
    const std::vector<int> targets = round.targets();
    EXPECT_EQ(tryCards(targets[2], targets[0], targets[1]), TryResult::Right);
    EXPECT_TRUE(round.found(targets[0]));
    EXPECT_EQ(round.targets().size(), 9U);
    // The fourth target has moved up to the panel's first place.
    EXPECT_EQ(round.targetPlace(targets[3]), 0);
    EXPECT_EQ(round.pick(targets[0]), PickResult::Refused) << "a found card is gone";

    for (int i = 0; i < 3; ++i) {
        // Fetched anew for each try, as the front three are different every time.
        const auto& next = round.targets();
        EXPECT_EQ(tryCards(next[0], next[1], next[2]), TryResult::Right);
    }
    EXPECT_TRUE(round.done());
}

TEST_F(MemoryFixture, TheSecondWrongTryInARowCallsForANewDeal)
{
    const std::vector<int> targets = round.targets();
    EXPECT_EQ(round.pick(targets[0]), PickResult::Picked);
    EXPECT_EQ(round.pick(targets[0]), PickResult::Refused) << "a try needs three different cards";

    round.pick(targets[1]);
    round.pick(stranger());
    EXPECT_EQ(round.judge(), TryResult::Wrong);
    EXPECT_EQ(tryCards(targets[0], targets[1], targets[2]), TryResult::Right);
    EXPECT_EQ(tryCards(targets[3], targets[4], stranger()), TryResult::Wrong) << "a right try starts the count again";
    // The second wrong try since the right one; it asks for the redeal and sets the count back to
    // zero.
    EXPECT_EQ(tryCards(targets[3], targets[5], stranger()), TryResult::WrongRedeal);
    EXPECT_EQ(round.wrongInARow(), 0);
}

TEST_F(MemoryFixture, ADealGivesEveryCardItsOwnHome)
{
    std::vector<int> homes = round.deal(random);
    ASSERT_EQ(homes.size(), 35U);
    // Sorted homes must read 0 to 34, which shows that none is missing and none is given twice.
    std::sort(homes.begin(), homes.end());
    for (int i = 0; i < 35; ++i) {
        EXPECT_EQ(homes[i], i);
    }
    EXPECT_NE(round.deal(random), round.deal(random));
}

TEST(MemoryHomes, FillRowsFromTheGridCornerByCardOrFixedCell)
{
    const MemoryHomes bySize;
    EXPECT_EQ(bySize.home(0, {120, 100}), (runtime::Point{70, 78}));
    // Card 8 falls in the second row and column of a grid seven wide: 10 + 120 + 60 is 190 and 28
    // + 100 + 50 is 178.
    EXPECT_EQ(bySize.home(8, {120, 100}), (runtime::Point{190, 178}));

    const MemoryHomes fixed{6, {80, 28}, runtime::Size{145, 95}};
    // The fixed cell overrides the card's size: 80 + 145 / 2 is 152.5 and 28 + 95 / 2 is 75.5.
    EXPECT_EQ(fixed.home(0, {10, 10}), (runtime::Point{152.5, 75.5}));
    EXPECT_EQ(fixed.home(29, {10, 10}), (runtime::Point{152.5 + 5 * 145, 75.5 + 4 * 95}));
}

TEST(FlipState, CountsOnlyTheCardsThatRemain)
{
    EXPECT_EQ(flipState(0, 35), FlipState::Averse);
    // With no cards at all the answer is Averse, not Reverse, so an empty first count decides
    // before the second is looked at.
    EXPECT_EQ(flipState(0, 0), FlipState::Averse);
    EXPECT_EQ(flipState(3, 0), FlipState::Reverse);
    EXPECT_EQ(flipState(3, 32), FlipState::Mixed);
}

}  // namespace
}  // namespace games
