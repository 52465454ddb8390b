#pragma once
/// A cell of a board by row (0 at the top) and column (0 at the left).

#include <optional>

#include "games/minigames/rules/Direction.h"

namespace games {

struct CellPos {
    int row = 0;
    int col = 0;

    bool operator==(const CellPos&) const = default;

    /// The cell one step toward `direction`, on a board of `rows` by `cols`, or none past its edge.
    std::optional<CellPos> step(Direction direction, int rows, int cols) const
    {
        CellPos next = *this;
        switch (direction) {
        case Direction::Up:
            --next.row;
            break;
        case Direction::Down:
            ++next.row;
            break;
        case Direction::Left:
            --next.col;
            break;
        case Direction::Right:
            ++next.col;
            break;
        }
        if (next.row < 0 || next.col < 0 || next.row >= rows || next.col >= cols) {
            return std::nullopt;
        }
        return next;
    }
};

}  // namespace games
