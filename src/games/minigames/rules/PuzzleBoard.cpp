/*
 * Keeps where each piece belongs now and which pieces are still travelling. A second `pick`
 * changes the cells at once and marks both pieces as moving; they stay unpickable until the caller
 * reports their arrival through `land`, the one place where pieces lock.
 */
#include "games/minigames/rules/PuzzleBoard.h"

#include <algorithm>

#include "runtime/time/Random.h"

namespace games {

PuzzleBoard::PuzzleBoard() : cells_(PIECES), locked_(PIECES, false), moving_(PIECES, false)
{
    for (int i = 0; i < PIECES; ++i) {
        cells_[i] = i;
    }
}

void PuzzleBoard::shuffle(runtime::Random& random)
{
    // Uniform arrangements drawn until one leaves every piece away from home; about one draw in three qualifies.
    for (;;) {
        std::vector<int> cells;
        while (static_cast<int>(cells.size()) < PIECES) {
            const int cell = random.between(0, PIECES - 1);
            if (std::find(cells.begin(), cells.end(), cell) == cells.end()) {
                cells.push_back(cell);
            }
        }
        bool deranged = true;
        for (int piece = 0; piece < PIECES && deranged; ++piece) {
            deranged = cells[piece] != piece;
        }
        // A failed arrangement is dropped whole rather than repaired, so no valid one is favoured
        // over another.
        if (deranged) {
            cells_ = std::move(cells);
            return;
        }
    }
}

std::optional<std::pair<int, int>> PuzzleBoard::pick(int piece)
{
    // The range test guards the lookups in `pickable`.
    if (piece < 0 || piece >= PIECES || !pickable(piece)) {
        return std::nullopt;
    }
    if (!first_) {
        first_ = piece;
        return std::nullopt;
    }
    const int first = *first_;
    first_.reset();
    std::swap(cells_[first], cells_[piece]);
    moving_[first] = true;
    moving_[piece] = true;
    return std::pair{first, piece};
}

std::vector<int> PuzzleBoard::land(int a, int b)
{
    std::vector<int> lockedNow;
    for (int piece : {a, b}) {
        moving_[piece] = false;
        // The lock test keeps a piece from being reported twice, as when `a` and `b` are the same
        // or a locked piece arrives after `sendAllHome`.
        if (home(piece) && !locked_[piece]) {
            locked_[piece] = true;
            lockedNow.push_back(piece);
        }
    }
    return lockedNow;
}

void PuzzleBoard::sendAllHome()
{
    first_.reset();
    for (int piece = 0; piece < PIECES; ++piece) {
        cells_[piece] = piece;
        moving_[piece] = true;
    }
}

bool PuzzleBoard::solved() const
{
    for (int piece = 0; piece < PIECES; ++piece) {
        // After `sendAllHome` every piece already counts as home, so the moving marks alone hold
        // this back until the last one lands.
        if (!home(piece) || moving_[piece]) {
            return false;
        }
    }
    return true;
}

}  // namespace games
