#pragma once
/// One piece of the swap puzzle: its part of the photo, greyed until it reaches its own cell. An armed piece tells
/// the puzzle when it is tapped; a picked piece glows.

#include <functional>

#include "runtime/display/Picture.h"
#include "runtime/display/Sprite.h"

namespace games {

class SceneTweens;

class PuzzlePiece : public runtime::Sprite {
public:
    /// Piece `number`, showing the part `part` of `photo` from its own top-left corner. Made with `runtime::make`.
    PuzzlePiece(SceneTweens& tweens, int number, const runtime::Ref<runtime::Picture>& photo, runtime::Rect part,
                std::function<void(PuzzlePiece&)> onTap);

    int number() const { return number_; }
    void arm() { armed_ = true; }
    void disarm() { armed_ = false; }
    bool armed() const { return armed_; }
    void setGrey(bool grey);
    bool grey() const { return grey_; }
    void mark();
    void unmark();

protected:
    void created() override;

private:
    void tapped();

    SceneTweens& tweens_;
    int number_;
    std::function<void(PuzzlePiece&)> onTap_;
    bool armed_ = false;
    bool grey_ = false;
};

}  // namespace games
