/*
 * Carries out moves on the number board and records them for a view. `move` slides the tiles,
 * merges equal neighbours, slides again to close the gaps, and then either adds a tile or checks
 * for the end. The three passes append to one NumberMove, so a tile can appear in its slides
 * twice, once before and once after the merges.
 */
#include "games/minigames/rules/NumberBoard.h"

#include <algorithm>

#include "runtime/time/Random.h"

namespace games {
namespace {

/// Whether `to` lies past `from` in the direction of the move.
bool beyond(CellPos from, CellPos to, Direction direction)
{
    switch (direction) {
    case Direction::Right:
        return to.col > from.col;
    case Direction::Left:
        return to.col < from.col;
    case Direction::Up:
        return to.row < from.row;
    case Direction::Down:
        return to.row > from.row;
    }
    return false;
}

}  // namespace

std::optional<std::pair<CellPos, Tile>> NumberBoard::addRandomTile()
{
    // The value is drawn before the search for a free field, so a full board still uses up one
    // random draw, though no id.
    const int value = random_.next() > FOUR_ABOVE ? 4 : 2;
    std::vector<CellPos> free;
    for (int i = 0; i < SIZE * SIZE; ++i) {
        if (!fields_[i]) {
            free.push_back({i / SIZE, i % SIZE});
        }
    }
    if (free.empty()) {
        return std::nullopt;
    }
    const CellPos field = free[random_.between(0, static_cast<int>(free.size()) - 1)];
    at(field) = Tile{nextId_++, value};
    return std::pair{field, *at(field)};
}

std::vector<CellPos> NumberBoard::visitOrder(Direction direction)
{
    std::vector<CellPos> order;
    for (int i = 0; i < SIZE; ++i) {
        for (int j = 0; j < SIZE; ++j) {
            // Rows top to bottom for every direction but down; within a row, from the right only for a right move.
            const int row = direction == Direction::Down ? SIZE - 1 - i : i;
            const int col = direction == Direction::Right ? SIZE - 1 - j : j;
            order.push_back({row, col});
        }
    }
    return order;
}

// Looks along the whole line, so the field found can also lie behind the tile; `slide` has to
// check that with `beyond`.
std::optional<CellPos> NumberBoard::firstFreeField(CellPos tile, Direction direction) const
{
    for (int k = 0; k < SIZE; ++k) {
        const int far = SIZE - 1 - k;
        CellPos field = tile;
        switch (direction) {
        case Direction::Right:
            field.col = far;
            break;
        case Direction::Left:
            field.col = k;
            break;
        case Direction::Up:
            field.row = k;
            break;
        case Direction::Down:
            field.row = far;
            break;
        }
        if (!at(field)) {
            return field;
        }
    }
    return std::nullopt;
}

void NumberBoard::slide(Direction direction, NumberMove& move)
{
    // Tiles nearest the target side go first, so each later one finds the fields ahead already
    // packed and keeps its order in the line.
    for (CellPos field : visitOrder(direction)) {
        if (!at(field)) {
            continue;
        }
        const auto target = firstFreeField(field, direction);
        if (target && beyond(field, *target, direction)) {
            at(*target) = at(field);
            at(field).reset();
            move.slides.push_back({at(*target)->id, field, *target});
            move.changed = true;
        }
    }
}

// Visiting from the target side lets each tile merge at most once in a move. For a right move, 2 2
// 2 2 becomes _ 4 _ 4: the third goes into the fourth, the second finds the third field empty, and
// the first goes into the second. The next slide makes it _ _ 4 4, and the two 4s wait for another
// move.
void NumberBoard::merge(Direction direction, NumberMove& move)
{
    for (CellPos field : visitOrder(direction)) {
        const auto next = field.step(direction, SIZE, SIZE);
        if (!next || !at(field) || !at(*next) || at(field)->value != at(*next)->value) {
            continue;
        }
        Tile& survivor = *at(*next);
        survivor.value *= 2;
        move.merges.push_back({survivor.id, *next, survivor.value, at(field)->id});
        at(field).reset();
        move.changed = true;
    }
}

NumberMove NumberBoard::move(Direction direction)
{
    NumberMove result;
    slide(direction, result);
    merge(direction, result);
    slide(direction, result);
    // A changed board has a free field, since a slide needs one and a merge leaves one, so a tile
    // is born. The end is therefore found only by a later swipe that changes nothing, not by the
    // move that fills the board.
    if (result.changed) {
        result.born = addRandomTile();
    } else if (!hasFreeField() && !possibleMove()) {
        result.over = true;
    }
    return result;
}

bool NumberBoard::hasFreeField() const
{
    return std::any_of(fields_.begin(), fields_.end(), [](const auto& field) { return !field.has_value(); });
}

bool NumberBoard::possibleMove() const
{
    // Empty fields read 0, which no tile has.
    const auto valueAt = [this](int row, int col) {
        // The bounds test must come first: row 0, column 4 has index 4, which is the field at row
        // 1, column 0.
        if (row >= SIZE || col >= SIZE || !at({row, col})) {
            return 0;
        }
        return at({row, col})->value;
    };
    for (int row = 0; row < SIZE; ++row) {
        for (int col = 0; col < SIZE; ++col) {
            const int value = valueAt(row, col);
            // Looking only right and down is enough to meet each neighbouring pair once.
            if (value > 0 && (valueAt(row, col + 1) == value || valueAt(row + 1, col) == value)) {
                return true;
            }
        }
    }
    return false;
}

long long NumberBoard::sum() const
{
    long long total = 0;
    for (const auto& field : fields_) {
        total += field ? field->value : 0;
    }
    return total;
}

}  // namespace games
