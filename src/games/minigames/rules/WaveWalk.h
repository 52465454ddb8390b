#pragma once
/// The walk over a removal wave's lines before anything is removed: each line may mark a cell for a new special
/// (a run of exactly four an arrow, of five or more a double arrow), may set off the first live special it holds,
/// whose lines are appended to the wave and walked in turn, and is counted cell by cell. A special fires once.

#include <vector>

#include "games/minigames/rules/GemBoard.h"

namespace games {

/// What one listed cell counts as: its gem's type, and its special kind while the special is live.
struct WaveHit {
    int type = 0;
    SpecialKind special = SpecialKind::None;
};

struct WaveWalk {
    /// The runs, then one line for each special that fired.
    std::vector<GemLine> lines;
    /// One for each listed cell of each line, in walking order: a cell listed twice counts twice.
    std::vector<WaveHit> hits;
};

/// Walks `runs` on `board`, whose listed cells all hold gems. `swapped` are the two cells of the swap that caused
/// the wave (none for a cascade): the swapped cell of a run takes its mark, else the run's last cell. `now` is the
/// board's clock, which gives the overlays' angles.
WaveWalk walkWave(GemBoard& board, std::vector<GemLine> runs, const std::vector<CellPos>& swapped, double now);

/// The length of the first stretch of four or more equal gems along `line`, else of its last stretch.
int sameTypeLength(const GemBoard& board, const GemLine& line);

}  // namespace games
