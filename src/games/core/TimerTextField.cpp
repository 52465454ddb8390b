/*
 * Counts a level's seconds down on the ticker's events and reports the end on the bus. `sTime_` is
 * the number the next tick will show, not the one on the label, and the other methods allow for
 * that difference.
 */
#include "games/core/TimerTextField.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "games/core/CustomEvents.h"
#include "games/core/Game.h"

namespace games {
namespace {

constexpr int SECONDS_PER_MINUTE = 60;
constexpr int MINUTES_SHOWN = 60;
/// The countdown's label is made as wide as "00:00" needs and is centred on the countdown's origin.
constexpr const char* WIDEST_TEXT = "00:00";

}  // namespace

TimerTextField::TimerTextField(Game& game, double seconds) : game_(game), sTime_(static_cast<int>(std::trunc(seconds)))
{
    const CountdownStyle& style = game.table().widgets.countdown;
    Text::Style text{.font = style.font, .size = style.size, .color = style.color};
    if (style.shadow) {
        text.filters.emplace_back(*style.shadow);
    }
    label_ = runtime::make<Text>(game.fonts(), WIDEST_TEXT, std::move(text));
    // Measured while the label still holds the widest text; emptied first, it would not be centred
    // for the digits to come.
    label_->setX(-label_->boxSize().width / 2);
    label_->updateText("");
    addChild(label_);
}

void TimerTextField::created()
{
    Container::created();
    game_.ticker().on(CustomEvents::TIME_TICK, this, &TimerTextField::onTick);
}

int TimerTextField::secondsLeft() const
{
    // After a tick has shown 00:05, `sTime_` is 4, so one is added back.
    return std::max(sTime_ + 1, 0);
}

std::string TimerTextField::format(int seconds)
{
    const int minutes = (seconds / SECONDS_PER_MINUTE) % MINUTES_SHOWN;
    return fmt::format("{:02}:{:02}", minutes, seconds % SECONDS_PER_MINUTE);
}

void TimerTextField::onTick()
{
    // From 2 seconds, three ticks show 00:02, 00:01 and 00:00, and the fourth ends the countdown.
    if (sTime_ < 0) {
        label_->updateText(format(0));
        // Listening ends before the report, so a ticker started again by its hearer cannot end
        // this countdown twice.
        game_.ticker().off(CustomEvents::TIME_TICK, this, &TimerTextField::onTick);
        game_.ticker().stopTime();
        postObject(game_.bus(), CustomEvents::TIME_END, *this);
        return;
    }
    label_->updateText(format(sTime_));
    --sTime_;
}

int secondsAfterPenalty(int secondsToShow, int seconds)
{
    return std::max(secondsToShow - seconds, LOWEST_COUNTDOWN);
}

void TimerTextField::takeSeconds(int seconds)
{
    sTime_ = secondsAfterPenalty(sTime_, seconds);
}

void TimerTextField::destroy()
{
    game_.ticker().off(CustomEvents::TIME_TICK, this, &TimerTextField::onTick);
    game_.ticker().stopTime();
    removeFromParent();
}

}  // namespace games
