/*
 * Builds a text label once, waits until it is added to a parent, then runs a single tween whose
 * end calls the maker's callback and removes the label. The kind picks the sign, the colour and
 * the tween.
 */
#include "games/play/items/BadClick.h"

#include <cmath>

#include "games/core/Game.h"
#include "games/core/Text.h"

namespace games {

namespace {

constexpr int LABEL_POINTS = 25;
constexpr std::uint32_t PENALTY_COLOUR = 0xFF0000;
constexpr std::uint32_t FIND_COLOUR = 0x00FF00;
constexpr double PENALTY_SECONDS = 0.7;
constexpr double FIND_SECONDS = 1.2;
constexpr double GROWTH = 2;
constexpr double FIND_ALPHA = 0.3;
constexpr runtime::Point SCORE_AT{880, 535};

}  // namespace

BadClick::BadClick(Game& game, const LabelStyle& style, Kind kind, std::function<void()> atEnd)
    : game_(game), style_(style), kind_(kind), atEnd_(std::move(atEnd))
{
    setMouseEnabled(false);
    setMouseChildren(false);
}

void BadClick::created()
{
    std::string shown;
    if (kind_ == Kind::Penalty) {
        shown = "-" + std::to_string(LABEL_POINTS);
    } else if (style_.showsGoodText) {
        shown = "+" + std::to_string(LABEL_POINTS);
    }
    Text::Style look;
    look.font = style_.font;
    look.size = style_.size;
    look.bold = true;
    look.color = kind_ == Kind::Penalty ? PENALTY_COLOUR : FIND_COLOUR;
    text_ = runtime::make<Text>(game_.fonts(), shown, look);
    addChild(text_);
    // The size is read after addChild, because the container takes its size from the text.
    text_->setPosition(std::floor(width() / 2), std::floor(height() / 2));
    // It starts once its maker has placed it: on the next frame at the latest.
    on(runtime::DisplayEvents::ADDED, this, &BadClick::start);
}

void BadClick::start()
{
    // Being added to another parent later must not start a second tween.
    if (started_) {
        return;
    }
    started_ = true;
    runtime::TweenOptions options;
    options.onComplete = [this] { finish(); };
    if (kind_ == Kind::Penalty) {
        game_.tweens().to(*this, PENALTY_SECONDS, {.scale = GROWTH}, std::move(options));
        return;
    }
    // The label's height is taken off the target: one 30 units high heads for y = 535 - 30 = 505.
    game_.tweens().to(*this, FIND_SECONDS,
                      {.x = SCORE_AT.x, .y = SCORE_AT.y - height(), .scale = GROWTH, .alpha = FIND_ALPHA},
                      std::move(options));
}

void BadClick::finish()
{
    if (atEnd_) {
        atEnd_();
    }
    game_.tweens().killTweensOf(*this);
    removeChildren();
    // Leaving the parent comes last, as it may release the last reference to the label.
    removeFromParent();
}

}  // namespace games
