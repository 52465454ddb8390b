#pragma once
/// The swap puzzle as plain rules: a photo cut into 6 columns by 5 rows of pieces, numbered column by column. The
/// shuffle leaves no piece in its own cell; two picks swap two pieces (a piece picked twice swaps with itself), and
/// a piece that lands in its own cell is locked. The puzzle is solved when every piece is home and nothing moves.

#include <optional>
#include <utility>
#include <vector>

namespace runtime {
class Random;
}  // namespace runtime

namespace games {

class PuzzleBoard {
public:
    static constexpr int COLUMNS = 6;
    static constexpr int ROWS = 5;
    static constexpr int PIECES = COLUMNS * ROWS;

    /// Every piece in its own cell, none locked.
    PuzzleBoard();

    /// Pieces and cells share one numbering: column by column, so that number = 5 × column + row.
    static int numberOf(int col, int row) { return col * ROWS + row; }
    static int columnOf(int number) { return number / ROWS; }
    static int rowOf(int number) { return number % ROWS; }

    int cellOf(int piece) const { return cells_[piece]; }
    bool home(int piece) const { return cells_[piece] == piece; }
    bool locked(int piece) const { return locked_[piece]; }
    bool moving(int piece) const { return moving_[piece]; }
    /// Whether a tap on the piece counts now: neither locked nor on its way.
    bool pickable(int piece) const { return !locked_[piece] && !moving_[piece]; }
    std::optional<int> firstPick() const { return first_; }

    /// Gives every piece a random cell other than its own.
    void shuffle(runtime::Random& random);

    /// A tap on a pickable piece: the first pick is held; the second (the first again included) answers the pair
    /// to swap, which is then on its way, and clears the picks.
    std::optional<std::pair<int, int>> pick(int piece);
    /// The pair has arrived: each that stands in its own cell locks. Answers the pieces that locked.
    std::vector<int> land(int a, int b);
    /// Sends every piece home (the skip); each arrives through `land`.
    void sendAllHome();
    bool solved() const;

private:
    std::vector<int> cells_;
    std::vector<bool> locked_;
    std::vector<bool> moving_;
    std::optional<int> first_;
};

}  // namespace games
