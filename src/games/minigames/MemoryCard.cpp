/*
 * Builds a card from stacked layers and handles its taps. Face, picture and cover are stacked in
 * that order, and turn() toggles the cover and the face together while the picture stays visible
 * beneath the cover. A tap on an armed card starts the glow and calls the board's callback;
 * hideGlow() fades the glow again. destroy() disarms the card and drops its callback and layers.
 */
#include "games/minigames/MemoryCard.h"

#include <cmath>

#include "games/core/Game.h"
#include "games/core/SymbolArt.h"
#include "games/minigames/SceneTweens.h"
#include "runtime/display/Bitmap.h"
#include "runtime/input/MouseEvent.h"

namespace games {
namespace {

constexpr const char* COVER = "awers";
constexpr const char* FACE = "rewers_tlo";
constexpr std::uint32_t PICK_GLOW = 0xFA9121;
constexpr std::uint32_t FADED_GLOW = 0x00FFFF;
constexpr double GLOW_BLUR = 10;
constexpr double GLOW_STRENGTH = 4;
constexpr double GLOW_ALPHA = 0.8;
constexpr double GLOW_SECONDS = 0.5;

}  // namespace

MemoryCard::MemoryCard(Game& game, SceneTweens& tweens, int index, const std::string& picture,
                       std::function<void(MemoryCard&)> onTap, double scale)
    : tweens_(tweens), index_(index), onTap_(std::move(onTap))
{
    setName(picture);
    // The layers lie in a holder of their own, so that a flip, which scales the card itself, leaves their size be.
    auto art = runtime::make<runtime::Sprite>();
    art->setScale(scale);
    addChild(art);
    face_ = spriteOf(game.symbols(), FACE);
    if (face_) {
        // The face starts hidden because turn() merely inverts both layers: they must begin
        // opposite to each other.
        face_->setVisible(false);
        art->addChild(face_);
    }
    if (auto shown = pictureOf(game.symbols(), picture)) {
        auto bitmap = runtime::make<runtime::Bitmap>(shown, true);
        bitmap->setPosition(std::floor(-shown->width() / 2), std::floor(-shown->height() / 2));
        art->addChild(bitmap);
    }
    cover_ = spriteOf(game.symbols(), COVER);
    if (cover_) {
        art->addChild(cover_);
    }
    // Measured once all layers are in place, and in the card's own coordinates, so that a later
    // scaling of the card does not count.
    const runtime::Rect extent = bounds(this);
    size_ = {extent.width, extent.height};
    setMouseChildren(false);
}

void MemoryCard::created()
{
    Sprite::created();
    on(runtime::MouseEvents::CLICK, this, &MemoryCard::tapped);
}

std::optional<CardFace> MemoryCard::face() const
{
    if (destroyed_) {
        return std::nullopt;
    }
    // A card whose cover art was not found has nothing to hide it and counts as face up.
    return cover_ && cover_->visible() ? CardFace::Down : CardFace::Up;
}

void MemoryCard::arm()
{
    // A late arm() must not bring a destroyed card back into play.
    if (!destroyed_) {
        armed_ = true;
        setHandCursor(true);
    }
}

void MemoryCard::disarm()
{
    armed_ = false;
    setHandCursor(false);
}

void MemoryCard::tapped()
{
    // Tapping does not disarm the card, so further taps call the board again until it calls
    // disarm().
    if (!armed_) {
        return;
    }
    tweens_.to(*this, GLOW_SECONDS,
               {.glow = runtime::GlowValues{.color = PICK_GLOW,
                                            .alpha = GLOW_ALPHA,
                                            .blurX = GLOW_BLUR,
                                            .blurY = GLOW_BLUR,
                                            .strength = GLOW_STRENGTH}},
               {.overwrite = runtime::Overwrite::none});
    if (onTap_) {
        // The callback may destroy the card, which clears `onTap_`; calling a copy keeps the
        // running function alive.
        auto onTap = onTap_;
        onTap(*this);
    }
}

void MemoryCard::hideGlow()
{
    // The glow vanishes by its alpha reaching 0, shifting towards FADED_GLOW on the way.
    tweens_.to(*this, GLOW_SECONDS, {.glow = runtime::GlowValues{.color = FADED_GLOW, .alpha = 0.0}},
               {.overwrite = runtime::Overwrite::none});
}

void MemoryCard::turn()
{
    if (cover_) {
        cover_->setVisible(!cover_->visible());
    }
    if (face_) {
        face_->setVisible(!face_->visible());
    }
}

void MemoryCard::destroy()
{
    // Set first, so that face() reports none and arm() is refused from here on.
    destroyed_ = true;
    disarm();
    onTap_ = nullptr;
    removeFromParent();
    removeChildren();
    face_ = nullptr;
    cover_ = nullptr;
}

}  // namespace games
