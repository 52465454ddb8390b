#pragma once
/// Where the memory preview puts the pictures to remember: three to a row, each row one step lower.

#include "runtime/render/Geometry.h"

namespace games {

struct MemoryGrid {
    double firstX = 0;
    double stepX = 0;
    double firstY = 0;
    /// The first row stands lower when there are exactly three pictures, so that the single row sits central.
    double firstYOfThree = 0;
    double stepY = 0;
};

inline constexpr int MEMORY_ROW_LENGTH = 3;

/// The top-left corner of place `place` of `count`.
runtime::Point memoryPlace(const MemoryGrid& grid, int place, int count);

}  // namespace games
