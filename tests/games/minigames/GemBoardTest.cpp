/*
 * Checks the match-three board without a view: filling, swapping, finding runs, and removing gems
 * so that others fall and new ones enter. A swap is made first and then scanned; if it forms no
 * run it is undone, otherwise waves of removal and refill follow until the whole board has no run
 * left. Random play tests that rule over many moves, and painted boards pin down single cases cell
 * by cell. Rows count downwards, so gems fall towards higher row numbers.
 */
#include "games/minigames/rules/GemBoard.h"

#include <gtest/gtest.h>

#include <set>

#include "games/minigames/BoardPainting.h"
#include "games/minigames/rules/WaveWalk.h"
#include "runtime/time/Random.h"

namespace games {
namespace {

using testing::paintOver;

// Matches the letters 'a' to 'e' of the painted boards.
constexpr int GEM_TYPES = 5;

/// Runs the waves of a swap that stood, and every cascade after it, as the scene does.
void cascade(GemBoard& board, std::vector<GemLine> runs, std::vector<CellPos> swapped, double now)
{
    while (!runs.empty()) {
        const WaveWalk walk = walkWave(board, std::move(runs), swapped, now);
        const GemRefill refill = board.removeAndRefill(walk.lines, now);
        // A failure here leaves only this helper, not the test that called it; the caller then
        // checks for itself that the board has settled.
        ASSERT_EQ(refill.removed.size(), refill.entered.size());
        // Only the first wave comes from the player's swap; the later ones come from falling gems
        // and have no swapped cells.
        swapped.clear();
        // The whole board is scanned again, since falling and entering gems can line up anywhere,
        // not just near the swap.
        runs = board.runs();
    }
}

TEST(GemBoard, ANewBoardIsFullAndHasNoRun)
{
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        runtime::Random random(seed);
        const GemBoard board(GEM_TYPES, random);
        ASSERT_TRUE(board.full());
        ASSERT_TRUE(board.runs().empty()) << "seed " << seed;
    }
}

TEST(GemBoard, ThousandsOfRandomSwapsLeaveEverySettledBoardFullWithoutARun)
{
    // A fixed seed makes the same 5000 moves on each run, so the move number in a failure leads
    // back to it.
    runtime::Random random(7);
    GemBoard board(GEM_TYPES, random);
    std::set<std::uint32_t> seen;
    int stood = 0;
    for (int move = 0; move < 5000; ++move) {
        const CellPos from{random.between(0, GemBoard::ROWS - 1), random.between(0, GemBoard::COLUMNS - 1)};
        const auto to = from.step(static_cast<Direction>(random.between(0, 3)), GemBoard::ROWS, GemBoard::COLUMNS);
        // A step over the edge of the board has no target cell, so the move is skipped.
        if (!to) {
            continue;
        }
        board.exchange(from, *to);
        auto runs = board.runsThrough(from, *to);
        if (runs.empty()) {
            // Exchanging the same two cells again puts the board back as it was, still without a
            // run.
            board.exchange(from, *to);
            continue;
        }
        ++stood;
        cascade(board, std::move(runs), {from, *to}, move * 0.8);
        ASSERT_TRUE(board.full()) << "move " << move;
        ASSERT_TRUE(board.runs().empty()) << "move " << move;
        for (int row = 0; row < GemBoard::ROWS; ++row) {
            for (int col = 0; col < GemBoard::COLUMNS; ++col) {
                seen.insert(board.at({row, col})->id);
            }
        }
    }
    // Makes sure that enough swaps stood for the checks inside the loop to mean something.
    EXPECT_GT(stood, 200);
    // Ids name pieces for the view: every one seen on the board was new when it came.
    EXPECT_GT(seen.size(), GemBoard::ROWS * GemBoard::COLUMNS * 10U);
}

TEST(GemBoard, ScansFindRunsOfThreeOrMoreAsOneLineEachAndCrossingRunsTwice)
{
    runtime::Random random(1);
    GemBoard board(GEM_TYPES, random);
    // An L of five: a row of three meeting a column of three at (2, 2).
    paintOver(board, {{2, 0}, {2, 1}, {2, 2}, {3, 2}, {4, 2}}, 'c');
    const auto runs = board.runs();
    ASSERT_EQ(runs.size(), 2U);
    // The column's run comes before the row's, and the corner (2, 2) is in both.
    EXPECT_EQ(runs[0], (GemLine{{2, 2}, {3, 2}, {4, 2}}));
    EXPECT_EQ(runs[1], (GemLine{{2, 0}, {2, 1}, {2, 2}}));

    paintOver(board, {{5, 1}, {5, 2}, {5, 3}, {5, 4}, {5, 5}}, 'b');
    // Five in a row are one line of five, not three overlapping lines of three.
    EXPECT_EQ(board.runs(), (std::vector<GemLine>{{{5, 1}, {5, 2}, {5, 3}, {5, 4}, {5, 5}}}));
}

TEST(GemBoard, ASwapScansOnlyItsLinesAndAHorizontalRunOnce)
{
    runtime::Random random(1);
    GemBoard board(GEM_TYPES, random);
    // Row 3 starts "a a c" and the 'a' below its 'c' is swapped up into it.
    paintOver(board, {{3, 0}, {3, 1}, {4, 2}}, 'a');
    // The painted board must be quiet beforehand, so that the run found below can come only from
    // the swap.
    ASSERT_TRUE(board.runs().empty());
    board.exchange({3, 2}, {4, 2});
    const auto runs = board.runsThrough({3, 2}, {4, 2});
    EXPECT_EQ(runs, (std::vector<GemLine>{{{3, 0}, {3, 1}, {3, 2}}}));
}

TEST(GemBoard, GemsFallByTheGapsBelowThemAndNewOnesEnterAsABlockFromAbove)
{
    runtime::Random random(3);
    GemBoard board(GEM_TYPES, random);
    const std::uint32_t top = board.at({0, 2})->id;
    const std::uint32_t middle = board.at({2, 2})->id;
    const std::uint32_t above = board.at({3, 2})->id;
    // Cell (1, 2) is in both lines but is removed once, so two gems leave, not three.
    const GemRefill refill = board.removeAndRefill({{{1, 2}}, {{4, 2}, {1, 2}}}, 0);

    ASSERT_EQ(refill.removed.size(), 2U);
    EXPECT_EQ(refill.removed[0].first, (CellPos{1, 2}));
    EXPECT_EQ(refill.removed[1].first, (CellPos{4, 2}));
    // Each gem falls by the number of gaps below it, the lowest first: row 3 has one gap under it
    // and goes to 4, row 2 goes to 3, and row 0 has two and goes to 2. The two new gems fill rows
    // 0 and 1, each with a fall of 2, the column's number of gaps.
    ASSERT_EQ(refill.drops.size(), 3U);
    EXPECT_EQ(refill.drops[0].id, above);
    EXPECT_EQ(refill.drops[0].to, (CellPos{4, 2}));
    EXPECT_EQ(refill.drops[1].id, middle);
    EXPECT_EQ(refill.drops[1].to, (CellPos{3, 2}));
    EXPECT_EQ(refill.drops[2].id, top);
    EXPECT_EQ(refill.drops[2].to, (CellPos{2, 2}));
    EXPECT_EQ(refill.entered, (std::vector<std::pair<CellPos, int>>{{{0, 2}, 2}, {{1, 2}, 2}}));
    EXPECT_TRUE(board.full());
}

TEST(GemBoard, APendingMarkGoesToTheGemThatEntersItsCell)
{
    runtime::Random random(3);
    GemBoard board(GEM_TYPES, random);
    // The mark belongs to the cell, not to the gem in it. The gem falling from row 5 becomes the
    // arrow, takes the refill's time 12.5 as its start, and uses the mark up.
    board.setMark({6, 0}, SpecialKind::Arrow);
    const std::uint32_t falling = board.at({5, 0})->id;
    const GemRefill refill = board.removeAndRefill({{{6, 0}}}, 12.5);
    EXPECT_EQ(refill.madeSpecial, (std::vector<CellPos>{{6, 0}}));
    EXPECT_EQ(board.at({6, 0})->id, falling);
    EXPECT_EQ(board.at({6, 0})->special, SpecialKind::Arrow);
    EXPECT_EQ(board.at({6, 0})->specialSince, 12.5);
    EXPECT_EQ(board.mark({6, 0}), SpecialKind::None);
}

}  // namespace
}  // namespace games
