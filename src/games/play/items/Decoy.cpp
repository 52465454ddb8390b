/*
 * Shows a picture that grows and fades when clicked; the style decides whether it is then
 * destroyed or only hidden with its click listener still in place.
 */
#include "games/play/items/Decoy.h"

#include <cmath>

#include "games/core/Game.h"
#include "runtime/input/MouseEvent.h"

namespace games {

namespace {

constexpr double FADE_SECONDS = 0.7;
constexpr double FADE_GROWTH = 1.2;

}  // namespace

Decoy::Decoy(Game& game, const DecoyStyle& style, const runtime::Ref<runtime::Picture>& picture, std::string name)
    : game_(game), style_(style), picture_(runtime::make<runtime::Bitmap>(picture, style.smoothed))
{
    setName(std::move(name));
    setMouseChildren(false);
    if (picture) {
        // Centring the picture on the decoy's origin makes it grow evenly about its middle. A
        // width of 45 gives floor(-22.5) = -23.
        picture_->setPosition(std::floor(-picture->width() / 2), std::floor(-picture->height() / 2));
    }
}

void Decoy::created()
{
    addChild(picture_);
    on(runtime::MouseEvents::CLICK, this, &Decoy::onClick);
}

void Decoy::onClick()
{
    if (style_.fadesOnce) {
        // Without the listener, a second click cannot restart a fade that is to end in destroy.
        off(runtime::MouseEvents::CLICK, this, &Decoy::onClick);
    }
    fading_ = true;
    runtime::TweenOptions options;
    options.onComplete = [this] { faded(); };
    game_.tweens().to(*this, FADE_SECONDS, {.scale = FADE_GROWTH, .alpha = 0}, std::move(options));
}

void Decoy::faded()
{
    fading_ = false;
    setVisible(false);
    if (style_.fadesOnce) {
        destroy();
    }
}

void Decoy::destroy()
{
    // Killing the tween first keeps faded from running after a teardown in mid-fade.
    game_.tweens().killTweensOf(*this);
    off(runtime::MouseEvents::CLICK, this, &Decoy::onClick);
    removeChildren();
    removeFromParent();
}

}  // namespace games
