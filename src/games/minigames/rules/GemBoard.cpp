/*
 * Keeps the gems row by row in one array and finds runs with a single scan that serves rows and
 * columns alike. A wave has a fixed order: the listed gems come off, each touched column falls and
 * is refilled, and only then do pending marks turn the gems now in their cells into specials.
 * Marks must therefore be set before removeAndRefill() is called. A gem keeps its id as it moves,
 * which ties the reported drops to the pieces drawn.
 */
#include "games/minigames/rules/GemBoard.h"

#include <algorithm>
#include <utility>

#include "runtime/time/Random.h"

namespace games {

GemBoard::GemBoard(int typeCount, runtime::Random& random)
    : random_(random), typeCount_(std::max(typeCount, 1)), cells_(CELLS)
{
    for (Cell& cell : cells_) {
        cell.gem = newGem();
    }
    // A redrawn gem can complete a new run with its neighbours, so the whole board is scanned
    // again after each pass. Only the type changes; the ids stay.
    for (auto found = runs(); !found.empty(); found = runs()) {
        for (const GemLine& run : found) {
            for (CellPos cell : run) {
                at(cell)->type = random_.between(0, typeCount_ - 1);
            }
        }
    }
}

Gem GemBoard::newGem()
{
    return Gem{.id = nextId_++, .type = random_.between(0, typeCount_ - 1)};
}

bool GemBoard::full() const
{
    return std::all_of(cells_.begin(), cells_.end(), [](const Cell& cell) { return cell.gem.has_value(); });
}

void GemBoard::exchange(CellPos a, CellPos b)
{
    // Only the gems change places; a mark stays with its cell.
    std::swap(at(a), at(b));
}

void GemBoard::scanLine(const GemLine& cells, std::vector<GemLine>& runs) const
{
    GemLine stretch;
    const auto close = [&] {
        if (static_cast<int>(stretch.size()) >= MIN_RUN) {
            runs.push_back(stretch);
        }
        stretch.clear();
    };
    for (CellPos cell : cells) {
        const auto& gem = at(cell);
        // An empty cell never matches, so it ends a stretch. Types 1 1 1 2, a gap, then 2 give one
        // run, the three 1s.
        const bool matches = !stretch.empty() && gem && at(stretch.front()) && gem->type == at(stretch.front())->type;
        if (!matches) {
            close();
        }
        if (gem) {
            stretch.push_back(cell);
        }
    }
    // A run that reaches the last cell has nothing after it to close it.
    close();
}

void GemBoard::scanRow(int row, std::vector<GemLine>& runs) const
{
    GemLine cells;
    for (int col = 0; col < COLUMNS; ++col) {
        cells.push_back({row, col});
    }
    scanLine(cells, runs);
}

void GemBoard::scanColumn(int col, std::vector<GemLine>& runs) const
{
    GemLine cells;
    for (int row = 0; row < ROWS; ++row) {
        cells.push_back({row, col});
    }
    scanLine(cells, runs);
}

std::vector<GemLine> GemBoard::runs() const
{
    std::vector<GemLine> found;
    for (int col = 0; col < COLUMNS; ++col) {
        scanColumn(col, found);
    }
    for (int row = 0; row < ROWS; ++row) {
        scanRow(row, found);
    }
    return found;
}

std::vector<GemLine> GemBoard::runsThrough(CellPos a, CellPos b) const
{
    std::vector<GemLine> found;
    scanRow(a.row, found);
    // Two cells of one row would otherwise list its runs twice.
    if (b.row != a.row) {
        scanRow(b.row, found);
    }
    scanColumn(a.col, found);
    if (b.col != a.col) {
        scanColumn(b.col, found);
    }
    return found;
}

GemRefill GemBoard::removeAndRefill(const std::vector<GemLine>& lines, double now)
{
    GemRefill refill;
    std::vector<int> touched;
    for (const GemLine& line : lines) {
        for (CellPos cell : line) {
            if (std::find(touched.begin(), touched.end(), cell.col) == touched.end()) {
                touched.push_back(cell.col);
            }
            // A cell where two runs cross is listed twice; by the second time it is empty and is
            // passed over.
            if (auto& gem = at(cell)) {
                refill.removed.emplace_back(cell, *gem);
                gem.reset();
            }
        }
    }
    for (int col : touched) {
        settleColumn(col, refill);
    }
    // Waits until all touched columns have settled, so a mark goes to the gem that came to rest in
    // its cell, not to one that fell through.
    for (int i = 0; i < static_cast<int>(CELLS); ++i) {
        Cell& cell = cells_[i];
        if (cell.mark == SpecialKind::None || !cell.gem) {
            continue;
        }
        // A special that falls into a marked cell becomes the marked kind, with a fresh overlay.
        cell.gem->special = cell.mark;
        cell.gem->specialSince = now;
        cell.mark = SpecialKind::None;
        refill.madeSpecial.push_back({i / COLUMNS, i % COLUMNS});
    }
    return refill;
}

void GemBoard::settleColumn(int col, GemRefill& refill)
{
    int freeCount = 0;
    for (int row = 0; row < ROWS; ++row) {
        freeCount += at({row, col}) ? 0 : 1;
    }
    // Bottom-up with the gaps counted as they close, so that the column keeps its order and no gap is left.
    for (int row = ROWS - 1; row >= 0; --row) {
        if (!at({row, col})) {
            continue;
        }
        int below = 0;
        for (int under = row + 1; under < ROWS; ++under) {
            below += at({under, col}) ? 0 : 1;
        }
        // With gaps at rows 3 and 5, the gem of row 4 drops one to row 5, then that of row 2 finds
        // rows 3 and 4 empty and drops two.
        if (below > 0) {
            const CellPos to{row + below, col};
            at(to) = std::exchange(at({row, col}), std::nullopt);
            refill.drops.push_back({at(to)->id, {row, col}, to});
        }
    }
    for (int row = 0; row < freeCount; ++row) {
        at({row, col}) = newGem();
        // All new gems of a column share one height, so they fall as a stack: with two gaps, rows
        // 0 and 1 are entered from rows -2 and -1.
        refill.entered.emplace_back(CellPos{row, col}, freeCount);
    }
}

}  // namespace games
