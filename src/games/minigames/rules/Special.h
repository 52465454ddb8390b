#pragma once
/// Special gems of the match-three board: a run of four leaves an arrow behind, a run of five or more a double
/// arrow. The overlay turns by 45 degrees every second from the moment it appears, and the angle at the moment a
/// wave is posted decides which lines of the board it clears.

#include <vector>

#include "games/minigames/rules/CellPos.h"

namespace games {

enum class SpecialKind { None, Arrow, DoubleArrow };

/// What an overlay clears at its present angle.
enum class SpecialAim {
    Vertical,       // its column
    Horizontal,     // its row
    Rising,         // the rising diagonal, on which row plus column is constant
    Falling,        // the falling diagonal, on which row minus column is constant
    RowAndColumn,   // a double arrow square to the board
    BothDiagonals,  // a double arrow on the slant
};

struct Special {
    static constexpr double TURN_DEGREES = 45;
    static constexpr double TURN_SECONDS = 1;
    static constexpr int TURNS_PER_CIRCLE = 8;

    /// Eighth turns made by an overlay `age` seconds old.
    static int turnsAfter(double age);
    /// The overlay's rotation after `turns` eighth turns, above -180 and up to 180 degrees.
    static double angleAfter(int turns);
    static SpecialAim aim(SpecialKind kind, int turns);
    /// The cells that a special at `at` clears, in order: a double arrow lists its own cell twice.
    static std::vector<CellPos> line(SpecialAim aim, CellPos at, int rows, int cols);
};

}  // namespace games
