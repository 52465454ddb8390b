/*
 * Shows a score that can grow and flash in place. The text hangs in a holder whose origin is the
 * spot, and the two animations use different objects: pulse scales the holder and flash recolours
 * the text, so neither tweens the other's target. Each chains its return tween from the completion
 * of the first, and stop ends both.
 */
#include "games/play/panel/ScorePulse.h"

#include "games/core/Game.h"
#include "games/core/Text.h"
#include "games/play/panel/PanelText.h"

namespace games {

namespace {

constexpr double PULSE_SCALE = 1.2;
constexpr double PULSE_SECONDS = 0.4;
constexpr double FLASH_SECONDS = 0.6;

/// A red tint of 0.6 brightened by half, the flash of a score that a hint has cost.
runtime::ColorTransform flashColour()
{
    runtime::ColorTransform tinted = runtime::ColorTransform::tint(0xFF0000, 0.6);
    // Halves each colour channel and adds 127.5, so 0 becomes 127.5 and 255 stays 255.
    const runtime::ColorTransform brighter{0.5, 0.5, 0.5, 1, 127.5, 127.5, 127.5, 0};
    return brighter * tinted;
}

}  // namespace

ScorePulse::ScorePulse(Game& game, runtime::Container& panel, const TextSpot& spot, std::string_view words)
    : game_(game), holder_(runtime::make<runtime::Container>())
{
    holder_->setMouseEnabled(false);
    holder_->setMouseChildren(false);
    holder_->setPosition(spot.at.x, spot.at.y);
    text_ = runtime::make<Text>(game.fonts(), words, spotStyle(spot));
    // Puts the text's middle on the holder's origin, the point that scaling works from.
    text_->setPosition(-text_->width() / 2, -text_->height() / 2);
    holder_->addChild(text_);
    panel.addChild(holder_);
}

void ScorePulse::write(std::string_view words)
{
    text_->updateText(words);
}

void ScorePulse::pulse()
{
    runtime::TweenOptions grow;
    // The callback captures this, so stop must run before the object goes while a pulse is under
    // way.
    grow.onComplete = [this] { game_.tweens().to(*holder_, PULSE_SECONDS, {.scale = 1}); };
    game_.tweens().to(*holder_, PULSE_SECONDS, {.scale = PULSE_SCALE}, std::move(grow));
}

void ScorePulse::flash()
{
    runtime::TweenOptions back;
    back.onComplete = [this] {
        game_.tweens().to(*text_, FLASH_SECONDS, {.colorTransform = runtime::ColorTransform{}});
    };
    game_.tweens().to(*text_, FLASH_SECONDS, {.colorTransform = flashColour()}, std::move(back));
}

void ScorePulse::stop()
{
    game_.tweens().killTweensOf(*holder_);
    game_.tweens().killTweensOf(*text_);
}

}  // namespace games
