/*
 * Checks how special pieces turn with time, which cells they clear and how a wave of runs sets
 * them off. The first tests call the geometry directly, with turns and cells as plain numbers. The
 * later ones paint a known board, hand its runs to walkWave with the swapped cells and the current
 * time, and read back lines, hits and marks. Painting must come before runs() is asked, because
 * the runs describe the board as it stands then. Removal is a separate step that takes the lines
 * of a finished walk.
 */
#include "games/minigames/rules/Special.h"

#include <gtest/gtest.h>

#include "games/minigames/BoardPainting.h"
#include "games/minigames/rules/WaveWalk.h"
#include "runtime/time/Random.h"

namespace games {
namespace {

using testing::paint;
using testing::paintOver;

TEST(Special, TurnsAnEighthEverySecondThroughTheLinesItClears)
{
    struct Case {
        int turns;
        double angle;
        SpecialAim arrow;
        SpecialAim doubleArrow;
    };
    // Each turn adds 45 degrees, and past 180 the angle is given as negative: five turns are 225,
    // written -135, and eight come back to 0. An arrow's aim repeats after four turns, a double
    // arrow's after two.
    const Case cases[] = {
        {0, 0, SpecialAim::Vertical, SpecialAim::RowAndColumn},
        {1, 45, SpecialAim::Rising, SpecialAim::BothDiagonals},
        {2, 90, SpecialAim::Horizontal, SpecialAim::RowAndColumn},
        {3, 135, SpecialAim::Falling, SpecialAim::BothDiagonals},
        {4, 180, SpecialAim::Vertical, SpecialAim::RowAndColumn},
        {5, -135, SpecialAim::Rising, SpecialAim::BothDiagonals},
        {6, -90, SpecialAim::Horizontal, SpecialAim::RowAndColumn},
        {7, -45, SpecialAim::Falling, SpecialAim::BothDiagonals},
        {8, 0, SpecialAim::Vertical, SpecialAim::RowAndColumn},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Special::angleAfter(c.turns), c.angle) << c.turns;
        EXPECT_EQ(Special::aim(SpecialKind::Arrow, c.turns), c.arrow) << c.turns;
        EXPECT_EQ(Special::aim(SpecialKind::DoubleArrow, c.turns), c.doubleArrow) << c.turns;
    }
    // Only whole seconds count as turns: 0.999 is still 0, and exactly 3.0 is already 3.
    EXPECT_EQ(Special::turnsAfter(0.999), 0);
    EXPECT_EQ(Special::turnsAfter(3.0), 3);
}

TEST(Special, LinesReachAsFarAsTheBoardAllows)
{
    constexpr int ROWS = GemBoard::ROWS;
    constexpr int COLS = GemBoard::COLUMNS;
    // On the rising line row plus column stays 5, and it ends at column 0. On the falling line
    // column minus row stays 1, and it ends at the last row, 6.
    EXPECT_EQ(Special::line(SpecialAim::Rising, {2, 3}, ROWS, COLS),
              (std::vector<CellPos>{{0, 5}, {1, 4}, {2, 3}, {3, 2}, {4, 1}, {5, 0}}));
    EXPECT_EQ(Special::line(SpecialAim::Falling, {2, 3}, ROWS, COLS),
              (std::vector<CellPos>{{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}}));
    // A double arrow on the slant in the top-left corner: the rising diagonal is its own cell alone.
    const auto corner = Special::line(SpecialAim::BothDiagonals, {0, 0}, ROWS, COLS);
    // One cell from the rising diagonal and seven from the falling one. The corner lies on both
    // and is listed twice, so callers must not take a line's cells to be distinct.
    ASSERT_EQ(corner.size(), 8U);
    EXPECT_EQ(corner[0], (CellPos{0, 0}));
    EXPECT_EQ(corner[1], (CellPos{0, 0}));
    EXPECT_EQ(corner.back(), (CellPos{6, 6}));
    // A row of 8 and a column of 7, with the crossing cell counted in both.
    EXPECT_EQ(Special::line(SpecialAim::RowAndColumn, {3, 3}, ROWS, COLS).size(), 15U);
}

TEST(Special, SameTypeLengthIsTheFirstStretchOfFourOrElseTheLast)
{
    runtime::Random random(1);
    GemBoard board(5, random);
    struct Case {
        std::string row;
        int length;
    };
    // "aabbbcdd" has no stretch of four, so the closing "dd" gives 2 although "bbb" is longer. In
    // "aaabbbbb" the first three are passed over and the five that follow count.
    const Case cases[] = {
        {"aaaabcde", 4}, {"abaaaaac", 5}, {"aabbbcdd", 2}, {"aaabbbbb", 5}, {"abcdeabb", 2},
    };
    const GemLine line{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}};
    for (const Case& c : cases) {
        // A fresh copy for each case, so no row from an earlier case stays on the board.
        auto rows = testing::QUIET_BOARD;
        rows[0] = c.row;
        paint(board, rows);
        EXPECT_EQ(sameTypeLength(board, line), c.length) << c.row;
    }
}

struct WaveFixture : ::testing::Test {
    // Declared before the board, which is built from it; members are initialised in the order they
    // are declared. The fixed seed makes each run of the tests the same.
    runtime::Random random{1};
    GemBoard board{5, random};

    int hitsOf(const WaveWalk& walk, char type) const
    {
        int hits = 0;
        for (const WaveHit& hit : walk.hits) {
            // The letters used for painting stand for type numbers counted from 'a', so 'a' is 0
            // and 'c' is 2.
            hits += hit.type == type - 'a' ? 1 : 0;
        }
        return hits;
    }
};

TEST_F(WaveFixture, ARunOfFourMarksTheSwappedCellAndACascadeMarksTheLastCell)
{
    paintOver(board, {{3, 1}, {3, 2}, {3, 3}, {3, 4}}, 'a');
    const auto runs = board.runs();
    // Of the two swapped cells only {3, 2} lies in the run, so the mark goes there and not to the
    // run's end.
    walkWave(board, runs, {{3, 2}, {2, 2}}, 0);
    EXPECT_EQ(board.mark({3, 2}), SpecialKind::Arrow);
    EXPECT_EQ(board.mark({3, 4}), SpecialKind::None);

    // The first walk's mark is taken off, then the same runs are walked with no swapped cells,
    // which is how a cascade looks to walkWave.
    board.setMark({3, 2}, SpecialKind::None);
    walkWave(board, runs, {}, 0);
    EXPECT_EQ(board.mark({3, 4}), SpecialKind::Arrow);

    // A column of six made by a cascade: a double arrow at its bottom.
    paintOver(board, {{1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}}, 'b');
    walkWave(board, board.runs(), {}, 0);
    EXPECT_EQ(board.mark({6, 5}), SpecialKind::DoubleArrow);

    // A run of three makes nothing.
    paintOver(board, {{6, 0}, {6, 1}, {6, 2}}, 'e');
    walkWave(board, board.runs(), {}, 0);
    EXPECT_EQ(board.mark({6, 2}), SpecialKind::None);
}

TEST_F(WaveFixture, AnArrowAcrossClearsItsRowAndTheRunCountsTwiceWhereTheyCross)
{
    paintOver(board, {{2, 3}, {3, 3}, {4, 3}}, 'a');
    board.at({3, 3})->special = SpecialKind::Arrow;
    // The wave comes at 12.2, so the arrow is 2.2 seconds old: two whole turns, 90 degrees, a
    // horizontal line.
    board.at({3, 3})->specialSince = 10;
    // Two seconds later it lies across, at 90 degrees.
    const WaveWalk walk = walkWave(board, board.runs(), {}, 12.2);
    ASSERT_EQ(walk.lines.size(), 2U);
    EXPECT_EQ(walk.lines[1].size(), 8U);
    EXPECT_EQ(walk.lines[1].front(), (CellPos{3, 0}));
    // The run's three, then row 3, which now reads "dacabdac": three more.
    EXPECT_EQ(hitsOf(walk, 'a'), 3 + 3);
    // Hits are counted per line, so the cell at {3, 3} appears twice: 11 hits on 10 different
    // cells.
    EXPECT_EQ(walk.hits.size(), 3U + 8U);
    EXPECT_EQ(board.at({3, 3})->special, SpecialKind::None);
}

TEST_F(WaveFixture, ASpecialInAnotherSpecialsLineFiresInTheSameWaveAndEachFiresOnce)
{
    paintOver(board, {{0, 0}, {0, 1}, {0, 2}}, 'a');
    board.at({0, 1})->special = SpecialKind::Arrow;  // upright: its column
    board.at({5, 1})->special = SpecialKind::Arrow;
    // At time 0 this arrow is already two seconds old. The run sets off the arrow at {0, 1}, whose
    // column reaches {5, 1}, and that one clears row 5. Its own row passes over it again without
    // firing it a second time, which leaves three lines.
    board.at({5, 1})->specialSince = -2;  // across: row 5
    const WaveWalk walk = walkWave(board, board.runs(), {}, 0);
    ASSERT_EQ(walk.lines.size(), 3U);
    EXPECT_EQ(walk.lines[1].size(), static_cast<std::size_t>(GemBoard::ROWS));
    EXPECT_EQ(walk.lines[2], (GemLine{{5, 0}, {5, 1}, {5, 2}, {5, 3}, {5, 4}, {5, 5}, {5, 6}, {5, 7}}));

    // Removing the whole wave takes each listed cell once and refills the board.
    const GemRefill refill = board.removeAndRefill(walk.lines, 0);
    // The run gives 3 cells, the column 7 less the shared {0, 1}, and the row 8 less the shared
    // {5, 1}: 16 cells, each removed once.
    EXPECT_EQ(refill.removed.size(), 3U + 6U + 7U);
    EXPECT_TRUE(board.full());
}

}  // namespace
}  // namespace games
