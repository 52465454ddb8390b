/*
 * Checks the rules of the sliding number board without any view: how a line of tiles packs and
 * merges, when a move counts as a change, when the game is over, and that merging keeps the sum.
 * Boards are either written field by field through the fixture or grown by random play from fixed
 * seeds, so a failure can be repeated. A move that changes the board also adds a new tile, and the
 * tests have to allow for it.
 */
#include "games/minigames/rules/NumberBoard.h"

#include <gtest/gtest.h>

#include "runtime/time/Random.h"

namespace games {
namespace {

/// The field `i` along a line that a move in `direction` runs along: row 1 for left and right, column 2 for up and
/// down, counted from the top or the left.
CellPos along(Direction direction, int i)
{
    // With i = 3, Left and Right give row 1, column 3, while Up and Down give row 3, column 2.
    const bool across = direction == Direction::Left || direction == Direction::Right;
    return across ? CellPos{1, i} : CellPos{i, 2};
}

struct NumberFixture : ::testing::Test {
    // Declared before the board, which is constructed from it; members are built in this order.
    runtime::Random random{5};
    NumberBoard board{random};

    /// Sets the board's fields row by row; 0 leaves a field free.
    void fill(const std::vector<int>& values)
    {
        // Turns the list index into row and column: with four fields to a row, 6 becomes row 1,
        // column 2. Ids start at 100 and differ from field to field.
        for (int i = 0; i < NumberBoard::SIZE * NumberBoard::SIZE; ++i) {
            auto& field = board.at({i / NumberBoard::SIZE, i % NumberBoard::SIZE});
            field.reset();
            if (values[i] > 0) {
                field = Tile{static_cast<std::uint32_t>(100 + i), values[i]};
            }
        }
    }
};

TEST_F(NumberFixture, TilesSlideMergeOnceFromTheFarSideAndSlideAgain)
{
    struct Case {
        Direction direction;
        std::vector<int> before;
        std::vector<int> after;
        std::vector<int> merged;
    };
    // Lines are listed from the left or top, whatever the direction. In {2, 2, 4, 8} moved right,
    // the twos make a 4 that does not merge again with the 4 beside it, giving {0, 4, 4, 8}. With
    // three twos, the pair nearest the far side merges.
    const Case cases[] = {
        {Direction::Right, {2, 2, 2, 2}, {0, 0, 4, 4}, {4, 4}}, {Direction::Left, {2, 2, 2, 2}, {4, 4, 0, 0}, {4, 4}},
        {Direction::Right, {2, 2, 2, 0}, {0, 0, 2, 4}, {4}},    {Direction::Right, {4, 4, 8, 0}, {0, 0, 8, 8}, {8}},
        {Direction::Right, {2, 2, 4, 8}, {0, 4, 4, 8}, {4}},    {Direction::Up, {0, 2, 0, 2}, {4, 0, 0, 0}, {4}},
        {Direction::Down, {8, 8, 16, 0}, {0, 0, 16, 16}, {16}}, {Direction::Down, {2, 0, 0, 0}, {0, 0, 0, 2}, {}},
    };
    for (const Case& c : cases) {
        fill(std::vector<int>(16, 0));
        for (int i = 0; i < 4; ++i) {
            if (c.before[i] > 0) {
                board.at(along(c.direction, i)) = Tile{static_cast<std::uint32_t>(i + 1), c.before[i]};
            }
        }
        const NumberMove move = board.move(c.direction);
        ASSERT_TRUE(move.changed);
        ASSERT_TRUE(move.born);
        std::vector<int> merged;
        for (const TileMerge& merge : move.merges) {
            merged.push_back(merge.value);
        }
        EXPECT_EQ(merged, c.merged);
        for (int i = 0; i < 4; ++i) {
            const CellPos field = along(c.direction, i);
            // The new tile may land on the tested line, where the table expects a free field, so
            // that field is left out.
            if (field == move.born->first) {
                continue;
            }
            const int value = board.at(field) ? board.at(field)->value : 0;
            EXPECT_EQ(value, c.after[i]) << "field " << i;
        }
    }
}

TEST_F(NumberFixture, ASwipeThatChangesNothingAddsNothingAndEndsOnlyAFullBoardWithoutAPair)
{
    fill({2, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    NumberMove move = board.move(Direction::Left);
    EXPECT_FALSE(move.changed);
    EXPECT_FALSE(move.born);
    EXPECT_FALSE(move.over);

    // No column holds equal neighbours, so the swipe up changes nothing, but the two eights side
    // by side in the last row keep the game open.
    fill({2, 4, 2, 4, 4, 2, 4, 2, 2, 4, 2, 4, 4, 2, 8, 8});
    move = board.move(Direction::Up);
    EXPECT_FALSE(move.over) << "8 and 8 still meet";
    EXPECT_TRUE(board.possibleMove());

    fill({2, 4, 2, 4, 4, 2, 4, 2, 2, 4, 2, 4, 4, 2, 4, 2});
    move = board.move(Direction::Up);
    EXPECT_FALSE(move.changed);
    EXPECT_TRUE(move.over);
}

TEST_F(NumberFixture, OverThousandsOfRandomMovesTheSumChangesOnlyByTheNewTiles)
{
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        // One generator serves both the board and the choice of directions, so the seed fixes the
        // whole run.
        random.reseed(seed);
        NumberBoard game(random);
        game.addRandomTile();
        game.addRandomTile();
        EXPECT_TRUE(game.sum() == 4 || game.sum() == 6 || game.sum() == 8);
        for (int i = 0; i < 500; ++i) {
            const long long before = game.sum();
            const NumberMove move = game.move(static_cast<Direction>(random.between(0, 3)));
            const int born = move.born ? move.born->second.value : 0;
            // Two twos become one 4, so merges leave the sum alone and only a born tile, 2 or 4,
            // may raise it.
            ASSERT_EQ(game.sum(), before + born) << "seed " << seed << " move " << i;
            ASSERT_EQ(move.born.has_value(), move.changed);
            if (move.born) {
                ASSERT_TRUE(born == 2 || born == 4);
            }
            if (move.over) {
                break;
            }
        }
    }
}

}  // namespace
}  // namespace games
