/*
 * Turns a photo into the pieces of a swap puzzle by laying a grid of equal cells over it. Both the
 * stage position of a cell and the part of the photo under it come from cornerOf, which keeps the
 * two in step.
 */
#include "games/minigames/PuzzleCut.h"

#include <cmath>

#include "games/core/Constants.h"
#include "games/minigames/PuzzlePiece.h"
#include "games/minigames/rules/PuzzleBoard.h"

namespace games {

// Whole column widths are used: a photo 760 wide gives columns of 126, covering 756. The row
// height comes from the stage, so the photo's own height plays no part.
PuzzleCut::PuzzleCut(const runtime::Picture& photo)
    : width_(std::floor(photo.width() / PuzzleBoard::COLUMNS)), height_(Constants::SCENE_HEIGHT / PuzzleBoard::ROWS)
{
}

runtime::Point PuzzleCut::cornerOf(int cell) const
{
    return {width_ * PuzzleBoard::columnOf(cell) + Constants::SHIFT_X,
            height_ * PuzzleBoard::rowOf(cell) + Constants::SHIFT_Y};
}

std::vector<runtime::Ref<PuzzlePiece>> PuzzleCut::pieces(SceneTweens& tweens,
                                                         const runtime::Ref<runtime::Picture>& photo,
                                                         const std::function<void(PuzzlePiece&)>& onTap) const
{
    std::vector<runtime::Ref<PuzzlePiece>> cut;
    cut.reserve(PuzzleBoard::PIECES);
    for (int number = 0; number < PuzzleBoard::PIECES; ++number) {
        // The piece's number serves as its home cell and is also its index in the result, which
        // callers may rely on. The corner includes the stage shift, so the shift is taken off
        // again to find the photo's part.
        const runtime::Point corner = cornerOf(number);
        // The photo's part under the cell: its right edge past six whole widths never shows.
        const runtime::Rect part{corner.x - Constants::SHIFT_X, corner.y - Constants::SHIFT_Y, width_, height_};
        auto piece = runtime::make<PuzzlePiece>(tweens, number, photo, part, onTap);
        piece->setPosition(corner.x, corner.y);
        piece->setGrey(true);
        cut.push_back(piece);
    }
    return cut;
}

}  // namespace games
