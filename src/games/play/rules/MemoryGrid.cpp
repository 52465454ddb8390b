/*
 * Turns a place number into a point, filling rows from left to right.
 */
#include "games/play/rules/MemoryGrid.h"

namespace games {

runtime::Point memoryPlace(const MemoryGrid& grid, int place, int count)
{
    const double top = count == MEMORY_ROW_LENGTH ? grid.firstYOfThree : grid.firstY;
    // Place 4 is row 1, column 1, counted from 0.
    const int row = place / MEMORY_ROW_LENGTH;
    const int column = place % MEMORY_ROW_LENGTH;
    return {grid.firstX + column * grid.stepX, top + row * grid.stepY};
}

}  // namespace games
