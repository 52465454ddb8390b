#pragma once
/// A game's one-second clock. Countdowns, slot bars, time bars and the memory preview listen for its "time_tick"
/// (posted on it, with it as the payload); controllers start a level's time with `startTime` and end it with
/// `stopTime`.
///
/// It ticks only while its time is started and nobody holds it still. Each pause is a `PauseHold` of its own, so a
/// resume lifts only the pause that it belongs to, and a pause taken while the time is stopped keeps it still once
/// a level starts it again. A pause or a stop drops the part of the second that has passed: the next tick comes a
/// whole second after the ticker runs again.

#include <string_view>

#include "games/core/PauseHold.h"
#include "runtime/events/Object.h"
#include "runtime/time/TimerHandle.h"

namespace runtime {
class Timers;
}  // namespace runtime

namespace games {

class TimeManager : public runtime::Object {
public:
    static constexpr double TICK_MS = 1000;

    /// Ticks through `timers`, which must outlive it; made with `runtime::make`.
    explicit TimeManager(runtime::Timers& timers);

    /// Starts the level's time. Starting it while it runs changes nothing.
    void startTime();
    /// Ends the level's time; the pauses that are held stay held.
    void stopTime();
    /// Pauses the ticker until the hold is let go.
    PauseHold hold();

    bool isStop() const { return stopped_; }
    /// Whether anyone holds it still.
    bool isPause() const { return holds_ > 0; }
    /// Whether it ticks now.
    bool running() const { return ticking_.active(); }

    /// Ends a level's clock for good: the time is stopped and every listener dropped, so that nothing of the last
    /// level hears a tick of the next one.
    void renew();

private:
    friend class PauseHold;

    void let();
    void update();
    void tick();

    runtime::Timers& timers_;
    runtime::TimerHandle ticking_;
    bool stopped_ = true;
    int holds_ = 0;
};

}  // namespace games
