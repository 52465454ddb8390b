/*
 * Works out where a special overlay points and which cells that covers. An age becomes a number of
 * eighth turns, which gives both the angle to draw and the aim, so picture and effect agree when
 * they use the same count. `line` then lists the cells of that aim within the board.
 */
#include "games/minigames/rules/Special.h"

#include <algorithm>
#include <cmath>

namespace games {
namespace {

constexpr int HALF_CIRCLE_TURNS = 4;
constexpr int SQUARE_TURN = 2;

void append(std::vector<CellPos>& to, const std::vector<CellPos>& cells)
{
    to.insert(to.end(), cells.begin(), cells.end());
}

}  // namespace

int Special::turnsAfter(double age)
{
    // Only full turns count: an age of 2.7 seconds gives 2.
    return age <= 0 ? 0 : static_cast<int>(std::floor(age / TURN_SECONDS));
}

double Special::angleAfter(int turns)
{
    // Five turns are 225 degrees; 5 - 8 = -3 gives -135 instead. Four turns stay at 180.
    int step = turns % TURNS_PER_CIRCLE;
    if (step > HALF_CIRCLE_TURNS) {
        step -= TURNS_PER_CIRCLE;
    }
    return step * TURN_DEGREES;
}

SpecialAim Special::aim(SpecialKind kind, int turns)
{
    const int step = turns % TURNS_PER_CIRCLE;
    // Even steps are multiples of 90 degrees, odd ones slant.
    const bool square = step % SQUARE_TURN == 0;
    if (kind == SpecialKind::DoubleArrow) {
        return square ? SpecialAim::RowAndColumn : SpecialAim::BothDiagonals;
    }
    if (square) {
        // Upright at 0 and 180 degrees, across at 90 and -90.
        return (step / SQUARE_TURN) % 2 == 0 ? SpecialAim::Vertical : SpecialAim::Horizontal;
    }
    // 45 and -135 degrees point along the rising diagonal, 135 and -45 along the falling one.
    return step % HALF_CIRCLE_TURNS == 1 ? SpecialAim::Rising : SpecialAim::Falling;
}

std::vector<CellPos> Special::line(SpecialAim aim, CellPos at, int rows, int cols)
{
    std::vector<CellPos> cells;
    switch (aim) {
    case SpecialAim::Horizontal:
        for (int col = 0; col < cols; ++col) {
            cells.push_back({at.row, col});
        }
        break;
    case SpecialAim::Vertical:
        for (int row = 0; row < rows; ++row) {
            cells.push_back({row, at.col});
        }
        break;
    case SpecialAim::Rising: {
        // From the upper-right end down to the lower-left one.
        const int back = std::min(at.row, cols - 1 - at.col);
        for (CellPos cell{at.row - back, at.col + back}; cell.row < rows && cell.col >= 0; ++cell.row, --cell.col) {
            cells.push_back(cell);
        }
        break;
    }
    case SpecialAim::Falling: {
        // The same cell gives min(3, 6) = 3 here: from row 0, column 3 to row 4, column 7.
        const int back = std::min(at.row, at.col);
        for (CellPos cell{at.row - back, at.col - back}; cell.row < rows && cell.col < cols; ++cell.row, ++cell.col) {
            cells.push_back(cell);
        }
        break;
    }
    case SpecialAim::RowAndColumn:
        append(cells, line(SpecialAim::Horizontal, at, rows, cols));
        append(cells, line(SpecialAim::Vertical, at, rows, cols));
        break;
    case SpecialAim::BothDiagonals:
        append(cells, line(SpecialAim::Rising, at, rows, cols));
        append(cells, line(SpecialAim::Falling, at, rows, cols));
        break;
    }
    return cells;
}

}  // namespace games
