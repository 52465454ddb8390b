#pragma once
/// A timer object that posts events: "timer" on every tick and, when a repeat count is set, "timerComplete"
/// after the last one. It belongs to a group of timers, so unloading the group's owner stops it; it stops too
/// when it is freed.

#include <string_view>

#include "runtime/events/Object.h"
#include "runtime/time/TimerHandle.h"
#include "runtime/time/TimerJob.h"

namespace runtime {

class JobGroup;
class Timers;

namespace TimerEvents {
inline constexpr std::string_view TIMER = "timer";
inline constexpr std::string_view TIMER_COMPLETE = "timerComplete";
}  // namespace TimerEvents

class Timer : public Object {
public:
    /// Ticks every `delayMs` once started; `repeatCount` 0 ticks until stopped.
    Timer(Timers& timers, double delayMs, int repeatCount = 0, TimerClock clock = TimerClock::game);

    /// Starts ticking, the first tick one delay from now. Does nothing while running or once the count is
    /// reached (until `reset`).
    void start();
    /// Stops ticking and keeps the count; a later `start` waits a whole delay again.
    void stop();
    /// Stops and sets the count back to 0.
    void reset();

    bool running() const { return ticking_.active(); }
    int currentCount() const { return count_; }
    double delay() const { return delay_; }
    int repeatCount() const { return repeatCount_; }

private:
    void tick();

    std::weak_ptr<JobGroup> group_;
    TimerHandle ticking_;
    double delay_;
    int repeatCount_;
    int count_ = 0;
    TimerClock clock_;
};

}  // namespace runtime
