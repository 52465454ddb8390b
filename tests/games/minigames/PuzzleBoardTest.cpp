/*
 * Checks the rules of the swap puzzle's pieces: the shuffle, picking in pairs, landing, locking
 * and the skip. A swap takes two steps, pick and then land, and the puzzle counts as solved only
 * once the pieces have landed. Pieces and cells share one numbering, so piece 5 is home in cell 5.
 */
#include "games/minigames/rules/PuzzleBoard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "runtime/time/Random.h"

namespace games {
namespace {

TEST(PuzzleBoard, TheShuffleMovesEveryPieceAwayFromItsOwnCell)
{
    runtime::Random random(2);
    for (int round = 0; round < 200; ++round) {
        PuzzleBoard board;
        board.shuffle(random);
        std::set<int> cells;
        for (int piece = 0; piece < PuzzleBoard::PIECES; ++piece) {
            ASSERT_FALSE(board.home(piece));
            cells.insert(board.cellOf(piece));
        }
        // A set drops duplicates, so a full count proves that no two pieces share a cell.
        ASSERT_EQ(cells.size(), static_cast<std::size_t>(PuzzleBoard::PIECES));
    }
    EXPECT_EQ(PuzzleBoard::numberOf(2, 3), 13);
    EXPECT_EQ(PuzzleBoard::columnOf(13), 2);
    EXPECT_EQ(PuzzleBoard::rowOf(13), 3);
}

TEST(PuzzleBoard, PiecesThatLandHomeLockAndTheLastSwapSolvesIt)
{
    runtime::Random random(9);
    PuzzleBoard board;
    board.shuffle(random);
    // Swap each cell's rightful piece into it, one pair at a time, as a player would.
    for (int cell = 0; cell < PuzzleBoard::PIECES; ++cell) {
        if (board.home(cell)) {
            continue;
        }
        // Finds the piece now lying in the cell; the search ends because the shuffle and swaps
        // leave no cell empty.
        int there = 0;
        while (board.cellOf(there) != cell) {
            ++there;
        }
        EXPECT_FALSE(board.pick(cell));
        const auto pair = board.pick(there);
        ASSERT_TRUE(pair);
        EXPECT_FALSE(board.pickable(cell)) << "a piece on its way takes no tap";
        EXPECT_FALSE(board.solved());
        const std::vector<int> lockedNow = board.land(pair->first, pair->second);
        // Searched for rather than compared with the whole list, since the other piece of the pair
        // may land home in the same swap.
        EXPECT_NE(std::find(lockedNow.begin(), lockedNow.end(), cell), lockedNow.end());
        EXPECT_TRUE(board.locked(cell));
        EXPECT_FALSE(board.pick(cell)) << "a locked piece never reacts again";
    }
    EXPECT_TRUE(board.solved());
}

TEST(PuzzleBoard, APiecePickedTwiceSwapsWithItselfAndTheSkipSendsAllHome)
{
    runtime::Random random(4);
    PuzzleBoard board;
    board.shuffle(random);
    board.pick(5);
    const auto self = board.pick(5);
    ASSERT_TRUE(self);
    EXPECT_EQ(self->first, self->second);
    EXPECT_TRUE(board.land(5, 5).empty());
    EXPECT_TRUE(board.pickable(5)) << "it is not home, so it stays in play";

    // Leaves a first pick open, to show that sending all home drops it.
    board.pick(7);
    board.sendAllHome();
    EXPECT_FALSE(board.firstPick());
    EXPECT_FALSE(board.solved());
    for (int piece = 0; piece < PuzzleBoard::PIECES; ++piece) {
        board.land(piece, piece);
    }
    EXPECT_TRUE(board.solved());
}

}  // namespace
}  // namespace games
