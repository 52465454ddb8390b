/*
 * Lets a decoy be tapped and fade out through a tween of scale and alpha. The tween's completion
 * hides it and, in the style that fades once, destroys it. `fading_` is true from the tap until
 * that completion.
 */
#include "games/play/items/TrashItem.h"

#include <cmath>

#include "games/core/Game.h"
#include "runtime/input/MouseEvent.h"

namespace games {

namespace {

constexpr double FADE_SECONDS = 0.7;
constexpr double FADE_GROWTH = 1.2;

}  // namespace

TrashItem::TrashItem(Game& game, const DecoyStyle& style, const runtime::Ref<runtime::Picture>& picture,
                     std::string name)
    : game_(game), style_(style), picture_(runtime::make<runtime::Bitmap>(picture, style.smoothed))
{
    setName(std::move(name));
    setMouseChildren(false);
    if (picture) {
        // An 80 by 60 picture is placed at (-40, -30).
        picture_->setPosition(std::floor(-picture->width() / 2), std::floor(-picture->height() / 2));
    }
}

void TrashItem::created()
{
    addChild(picture_);
    on(runtime::MouseEvents::CLICK, this, &TrashItem::onClick);
}

void TrashItem::onClick()
{
    if (style_.fadesOnce) {
        // Without the listener a second tap cannot restart the fade; in the other style each tap
        // starts a new tween.
        off(runtime::MouseEvents::CLICK, this, &TrashItem::onClick);
    }
    fading_ = true;
    runtime::TweenOptions options;
    options.onComplete = [this] { faded(); };
    game_.tweens().to(*this, FADE_SECONDS, {.scale = FADE_GROWTH, .alpha = 0}, std::move(options));
}

void TrashItem::faded()
{
    fading_ = false;
    setVisible(false);
    if (style_.fadesOnce) {
        destroy();
    }
}

void TrashItem::destroy()
{
    // The completion captures a plain `this`, so a fade still running must not outlive the decoy.
    game_.tweens().killTweensOf(*this);
    off(runtime::MouseEvents::CLICK, this, &TrashItem::onClick);
    removeChildren();
    removeFromParent();
}

}  // namespace games
