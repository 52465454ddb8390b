/*
 * Shows one part of a photo as a clickable sprite with a grey tint and a glow that can be
 * switched. A click passes through tapped, which hands the piece to its owner's callback only
 * while the piece is armed.
 */
#include "games/minigames/PuzzlePiece.h"

#include "games/minigames/SceneTweens.h"
#include "runtime/display/Bitmap.h"
#include "runtime/input/MouseEvent.h"

namespace games {
namespace {

constexpr std::uint32_t GREY = 0xCCCCCC;
constexpr double GREY_AMOUNT = 0.4;
constexpr std::uint32_t MARK_COLOUR = 0x243441;
constexpr double MARK_BLUR = 10;
constexpr double MARK_STRENGTH = 5;
constexpr double MARK_SECONDS = 0.5;

}  // namespace

PuzzlePiece::PuzzlePiece(SceneTweens& tweens, int number, const runtime::Ref<runtime::Picture>& photo,
                         runtime::Rect part, std::function<void(PuzzlePiece&)> onTap)
    : tweens_(tweens), number_(number), onTap_(std::move(onTap))
{
    setName("piece_" + std::to_string(number));
    auto bitmap = runtime::make<runtime::Bitmap>(photo, true);
    bitmap->setPart(part);
    addChild(bitmap);
    // Clicks land on the piece itself and not on the bitmap inside it.
    setMouseChildren(false);
}

void PuzzlePiece::created()
{
    Sprite::created();
    // The listener is added once and stays; arm and disarm only change whether tapped passes the
    // click on.
    on(runtime::MouseEvents::CLICK, this, &PuzzlePiece::tapped);
}

void PuzzlePiece::tapped()
{
    if (armed_ && onTap_) {
        // Called through a copy, which stays alive even if the handler drops this piece.
        auto onTap = onTap_;
        onTap(*this);
    }
}

void PuzzlePiece::setGrey(bool grey)
{
    grey_ = grey;
    // An amount of 0 leaves the photo's own colours, so the same call puts the grey on and takes
    // it off.
    setColorTransform(runtime::ColorTransform::tint(GREY, grey ? GREY_AMOUNT : 0));
}

void PuzzlePiece::mark()
{
    // Overwriting nothing lets the glow run beside a glide. The second piece of a pair needs this,
    // since its swap starts right after it is marked.
    tweens_.to(*this, MARK_SECONDS,
               {.glow = runtime::GlowValues{.color = MARK_COLOUR,
                                            .alpha = 1.0,
                                            .blurX = MARK_BLUR,
                                            .blurY = MARK_BLUR,
                                            .strength = MARK_STRENGTH}},
               {.overwrite = runtime::Overwrite::none});
}

void PuzzlePiece::unmark()
{
    tweens_.to(*this, MARK_SECONDS,
               {.glow = runtime::GlowValues{.alpha = 0.0, .blurX = 0.0, .blurY = 0.0, .strength = 1.0}},
               {.overwrite = runtime::Overwrite::none});
}

}  // namespace games
