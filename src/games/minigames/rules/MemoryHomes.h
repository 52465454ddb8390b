#pragma once
/// Where a memory board's cards lie once dealt: a grid of homes, filled row by row, each home the centre of its cell.
/// A cell is as large as the card at that place, unless the grid fixes its size.

#include <optional>

#include "runtime/render/Geometry.h"

namespace games {

struct MemoryHomes {
    int columns = 7;
    /// The top-left corner of the grid.
    runtime::Point origin{10, 28};
    /// Every cell's size, when the grid fixes it.
    std::optional<runtime::Size> cell;
    /// How large the cards are drawn, so that five rows of them fit between the top of the stage and the panel.
    double cardScale = 1;

    /// The centre of home `k` for a card of `cardSize`.
    runtime::Point home(int k, runtime::Size cardSize) const
    {
        const runtime::Size size = cell.value_or(cardSize);
        const int column = k % columns;
        const int row = k / columns;
        return {origin.x + size.width / 2 + column * size.width, origin.y + size.height / 2 + row * size.height};
    }
};

}  // namespace games
