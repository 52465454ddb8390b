#pragma once
/// How a swap puzzle's photo is cut: 6 columns of a sixth of its width and 5 rows of a fifth of the stage's
/// height, pieces and cells numbered column by column; and the pieces so cut, each greyed in its own cell.

#include <functional>
#include <vector>

#include "runtime/display/Picture.h"

namespace games {

class PuzzlePiece;
class SceneTweens;

class PuzzleCut {
public:
    explicit PuzzleCut(const runtime::Picture& photo);

    /// The top-left corner of a cell on the stage.
    runtime::Point cornerOf(int cell) const;
    /// Every piece, in number order, greyed in its own cell.
    std::vector<runtime::Ref<PuzzlePiece>> pieces(SceneTweens& tweens, const runtime::Ref<runtime::Picture>& photo,
                                                  const std::function<void(PuzzlePiece&)>& onTap) const;

private:
    double width_;
    double height_;
};

}  // namespace games
