/*
 * Draws a bar whose width and colour follow a step counter driven by the game's ticker. `created`
 * builds the layers and draws the starting state, `init` subscribes to the ticks, and `onTick`
 * redraws only when the counter has stepped. Once the counter is done the bar unsubscribes itself
 * and keeps showing its last state.
 */
#include "games/play/panel/BaseTimeBar.h"

#include "games/core/CustomEvents.h"
#include "games/core/Game.h"
#include "games/core/Text.h"
#include "runtime/modules/Symbols.h"

namespace games {

namespace {

constexpr double WARMING_STEP = 25;
constexpr std::uint32_t SLOT_BAR_GREEN = 0x009933;
constexpr runtime::Point VALUE_AT{-18, 50};
constexpr double VALUE_SIZE = 28;
constexpr std::uint32_t VALUE_COLOUR = 0x84684F;

}  // namespace

TimeBarSpec slotBarSpec()
{
    TimeBarSpec spec;
    spec.frame = "slot_time_bar_frame";
    spec.background = "slot_time_bar_background";
    spec.start = SLOT_SCORE_START;
    spec.end = SLOT_SCORE_END;
    spec.every = SLOT_SCORE_EVERY;
    spec.colour = SLOT_BAR_GREEN;
    spec.at = {3, 80};
    spec.length = 70;
    spec.thickness = 8;
    // The quarter turn stands the bar upright, so scaling its x in `draw` changes its height on
    // screen.
    spec.rotation = -90;
    spec.showValue = true;
    spec.warms = true;
    return spec;
}

BaseTimeBar::BaseTimeBar(Game& game, TimeBarSpec spec)
    : game_(game), spec_(std::move(spec)), steps_(spec_.start, spec_.end, spec_.every)
{
    setMouseChildren(false);
    setMouseEnabled(false);
}

void BaseTimeBar::created()
{
    // Children are added from back to front: background, bar, frame, number. A picture that is not
    // found is left out.
    if (auto background = game_.symbols().bitmap(spec_.background)) {
        addChild(background);
    }
    bar_ = runtime::make<runtime::Shape>();
    bar_->graphics().beginFill(spec_.colour, spec_.alpha);
    bar_->graphics().drawRect(1, 1, spec_.length, spec_.thickness);
    bar_->graphics().endFill();
    bar_->setPosition(spec_.at.x, spec_.at.y);
    bar_->setRotation(spec_.rotation);
    addChild(bar_);
    if (auto frame = game_.symbols().bitmap(spec_.frame)) {
        addChild(frame);
    }
    if (spec_.showValue) {
        Text::Style style;
        style.font = "_TimesBd";
        style.size = VALUE_SIZE;
        style.color = VALUE_COLOUR;
        style.filters = {runtime::DropShadowFilter{2, 45, 0x000000, 1, 3, 3, 0.8, 1}};
        valueText_ = runtime::make<Text>(game_.fonts(), std::to_string(steps_.value()), style);
        valueText_->setPosition(VALUE_AT.x, VALUE_AT.y);
        addChild(valueText_);
    }
    draw();
}

void BaseTimeBar::init()
{
    // Calling this again while listening, or after the last step, adds no listener.
    if (!listening_ && !steps_.done()) {
        game_.ticker().on(CustomEvents::TIME_TICK, this, &BaseTimeBar::onTick);
        listening_ = true;
    }
}

void BaseTimeBar::onTick()
{
    if (steps_.tick()) {
        draw();
    }
    // Checked after drawing, so the final value is shown before the ticks stop.
    if (steps_.done()) {
        stopListening();
    }
}

void BaseTimeBar::draw()
{
    bar_->setScaleX(steps_.fill());
    if (spec_.warms) {
        // Computed from the total number of steps, not added to the last colour: after 3 steps the
        // offset is 75, which takes the slot bar's red from 0 to 75 and its green from 153 to 78.
        const double warmth = WARMING_STEP * steps_.steps();
        runtime::ColorTransform colour;
        colour.redOffset = warmth;
        colour.greenOffset = -warmth;
        colour.blueOffset = -warmth;
        bar_->setColorTransform(colour);
    }
    if (valueText_) {
        valueText_->updateText(std::to_string(steps_.value()));
    }
}

void BaseTimeBar::stopListening()
{
    if (listening_) {
        game_.ticker().off(CustomEvents::TIME_TICK, this, &BaseTimeBar::onTick);
        listening_ = false;
    }
}

void BaseTimeBar::destroy()
{
    // The ticker belongs to the game and outlives the bar, so the listener has to be removed.
    stopListening();
    removeChildren();
    removeFromParent();
}

}  // namespace games
