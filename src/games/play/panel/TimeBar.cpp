/*
 * Draws a bar that shrinks as the ticker counts, with an optional number beside it. The count
 * itself lives in steps_; this class shows it. created builds the pictures and draws the first
 * state, init then subscribes to the ticks, and each tick for which steps_ reports a change leads
 * to a redraw until the count is done.
 */
#include "games/play/panel/TimeBar.h"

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

TimeBarLook slotBarLook()
{
    TimeBarLook look;
    look.frame = "slot_time_bar_frame";
    look.background = "slot_time_bar_background";
    look.start = SLOT_SCORE_START;
    look.end = SLOT_SCORE_END;
    look.every = SLOT_SCORE_EVERY;
    look.colour = SLOT_BAR_GREEN;
    look.at = {3, 80};
    look.length = 70;
    look.thickness = 8;
    // Stands the bar upright, so that its length of 70 runs up from about y 80 and scaling in x
    // shortens it towards its foot.
    look.rotation = -90;
    look.showValue = true;
    look.warms = true;
    return look;
}

// steps_ reads look_ rather than the moved-from parameter, so look_ must be declared before it in
// the class.
TimeBar::TimeBar(Game& game, TimeBarLook look)
    : game_(game), look_(std::move(look)), steps_(look_.start, look_.end, look_.every)
{
    setMouseChildren(false);
    setMouseEnabled(false);
}

void TimeBar::created()
{
    // Children stack in the order they are added: background, bar, frame, number.
    if (auto background = game_.symbols().bitmap(look_.background)) {
        addChild(background);
    }
    bar_ = runtime::make<runtime::Shape>();
    bar_->graphics().beginFill(look_.colour, look_.alpha);
    bar_->graphics().drawRect(1, 1, look_.length, look_.thickness);
    bar_->graphics().endFill();
    bar_->setPosition(look_.at.x, look_.at.y);
    bar_->setRotation(look_.rotation);
    addChild(bar_);
    if (auto frame = game_.symbols().bitmap(look_.frame)) {
        addChild(frame);
    }
    if (look_.showValue) {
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

void TimeBar::init()
{
    // Guards against a second subscription and against listening to a count already done.
    if (!listening_ && !steps_.done()) {
        game_.ticker().on(CustomEvents::TIME_TICK, this, &TimeBar::onTick);
        listening_ = true;
    }
}

void TimeBar::onTick()
{
    if (steps_.tick()) {
        draw();
    }
    if (steps_.done()) {
        stopListening();
    }
}

void TimeBar::draw()
{
    bar_->setScaleX(steps_.fill());
    if (look_.warms) {
        // Worked out from the total steps, so redraws do not compound. At 4 steps the slot bar's
        // (0, 153, 51) becomes (100, 53, 0), blue stopping at 0.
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

void TimeBar::stopListening()
{
    if (listening_) {
        game_.ticker().off(CustomEvents::TIME_TICK, this, &TimeBar::onTick);
        listening_ = false;
    }
}

void TimeBar::destroy()
{
    // The ticker was given this, so the subscription must end before the bar is freed.
    stopListening();
    removeChildren();
    removeFromParent();
}

}  // namespace games
