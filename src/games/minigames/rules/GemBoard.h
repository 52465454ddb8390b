#pragma once
/// The match-three board as plain rules: 8 columns by 7 rows of gems, the line scan that finds runs, swaps, and
/// the removal of a wave with its falls and refill. It knows nothing of time beyond the clock value it is handed
/// (for the turning of special overlays) and nothing of drawing: each change returns what moved, so that a view can
/// animate it.
///
/// A gem's type is an index into the scene file's gem list. Two gems match when their types are equal.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "games/minigames/rules/CellPos.h"
#include "games/minigames/rules/Special.h"

namespace runtime {
class Random;
}  // namespace runtime

namespace games {

struct Gem {
    /// Names the piece for whoever draws it; never reused on one board.
    std::uint32_t id = 0;
    int type = 0;
    SpecialKind special = SpecialKind::None;
    /// When its overlay appeared, on the clock the board is handed, in seconds.
    double specialSince = 0;
};

/// Cells in scan order: left to right along a row, top to bottom down a column, or along a special's lines.
using GemLine = std::vector<CellPos>;

struct GemDrop {
    std::uint32_t id = 0;
    CellPos from;
    CellPos to;
};

/// What one removal wave did to the board, in the order it happened.
struct GemRefill {
    /// The gems taken off, each once, with the cell they left.
    std::vector<std::pair<CellPos, Gem>> removed;
    std::vector<GemDrop> drops;
    /// Cells given a new gem, with how many rows above its cell it enters from.
    std::vector<std::pair<CellPos, int>> entered;
    /// Cells whose gem (fallen or new) took a pending special mark.
    std::vector<CellPos> madeSpecial;
};

class GemBoard {
public:
    static constexpr int COLUMNS = 8;
    static constexpr int ROWS = 7;
    static constexpr std::size_t CELLS = std::size_t{ROWS} * COLUMNS;
    /// The shortest run that clears.
    static constexpr int MIN_RUN = 3;
    /// The fewest types from which a board without a run can be drawn: of one type, every line is a run.
    static constexpr int MIN_TYPES = 2;

    /// A full board of `typeCount` types drawn from `random` without a run: every gem of a run is drawn again until
    /// no run is left. `random` must outlive the board.
    GemBoard(int typeCount, runtime::Random& random);

    static bool contains(CellPos cell)
    {
        return cell.row >= 0 && cell.col >= 0 && cell.row < ROWS && cell.col < COLUMNS;
    }
    const std::optional<Gem>& at(CellPos cell) const { return cells_[index(cell)].gem; }
    std::optional<Gem>& at(CellPos cell) { return cells_[index(cell)].gem; }
    SpecialKind mark(CellPos cell) const { return cells_[index(cell)].mark; }
    /// Marks a cell that the current wave removes: the gem that enters it next becomes that special.
    void setMark(CellPos cell, SpecialKind kind) { cells_[index(cell)].mark = kind; }
    int typeCount() const { return typeCount_; }

    bool full() const;
    /// Gives each of the two cells the other's gem.
    void exchange(CellPos a, CellPos b);

    /// Every run of the board: the columns left to right, then the rows top to bottom.
    std::vector<GemLine> runs() const;
    /// The runs through the two cells of a swap: the row of `a`, the row of `b` when it differs, the column of `a`,
    /// the column of `b` when it differs.
    std::vector<GemLine> runsThrough(CellPos a, CellPos b) const;

    /// Removes every listed cell's gem (once, however often it is listed), lets the gems above fall into the gaps
    /// column by column in order of first listing, fills each column from the top and hands pending marks to the
    /// gems that entered the marked cells. `now` starts the new overlays turning.
    GemRefill removeAndRefill(const std::vector<GemLine>& lines, double now);

private:
    struct Cell {
        std::optional<Gem> gem;
        SpecialKind mark = SpecialKind::None;
    };

    static int index(CellPos cell) { return cell.row * COLUMNS + cell.col; }
    Gem newGem();
    void scanLine(const GemLine& cells, std::vector<GemLine>& runs) const;
    void scanRow(int row, std::vector<GemLine>& runs) const;
    void scanColumn(int col, std::vector<GemLine>& runs) const;
    void settleColumn(int col, GemRefill& refill);

    runtime::Random& random_;
    int typeCount_;
    std::uint32_t nextId_ = 1;
    std::vector<Cell> cells_;
};

}  // namespace games
