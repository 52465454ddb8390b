#pragma once
/// The countdown of a hidden-object level: it shows the seconds left as mm:ss, one tick of the game's ticker at a
/// time, and one tick after showing 00:00 it reports "time_end" on the bus (with itself as the payload) and stops
/// the ticker. Empty until the first tick. Hours are not shown: from sixty minutes on, the minutes wrap.

#include <string>

#include "games/core/Text.h"
#include "runtime/display/Container.h"

namespace games {

class Game;

/// The lowest a penalty takes the countdown's seconds still to show: it then shows 00:00 at its next tick and
/// ends one tick later, so the seconds left at the end are never negative.
inline constexpr int LOWEST_COUNTDOWN = -1;

/// The countdown's seconds still to show after taking `seconds` off.
int secondsAfterPenalty(int secondsToShow, int seconds);

class TimerTextField : public runtime::Container {
public:
    /// Counts down from `seconds` (its fraction cut off). Made with `runtime::make`.
    TimerTextField(Game& game, double seconds);

    /// The seconds that the next tick shows; -1 once the time has run out.
    int sTime() const { return sTime_; }
    /// The seconds on the countdown now: the time left when a level ends (0 once it has run out).
    int secondsLeft() const;
    Text& label() const { return *label_; }

    /// Takes `seconds` off the seconds still to show, as `secondsAfterPenalty` does.
    void takeSeconds(int seconds);

    /// Stops listening, stops the ticker and leaves its container.
    void destroy();

    /// "mm:ss" of `seconds`, minutes wrapping at sixty.
    static std::string format(int seconds);

protected:
    void created() override;

private:
    void onTick();

    Game& game_;
    int sTime_;
    runtime::Ref<Text> label_;
};

}  // namespace games
