#pragma once
/// The timers of one owner (a module, a screen). Each call returns a handle that cancels its timer when dropped;
/// destroying the group cancels every timer it made.

#include <functional>
#include <memory>

#include "runtime/time/TimerHandle.h"
#include "runtime/time/TimerJob.h"

namespace runtime {

class JobGroup;
class Scheduler;

class Timers {
public:
    explicit Timers(Scheduler& scheduler);
    ~Timers();
    Timers(const Timers&) = delete;
    Timers& operator=(const Timers&) = delete;

    /// Calls `fn` once, `ms` from now.
    TimerHandle after(double ms, std::function<void()> fn);
    /// Calls `fn` every `ms`, `count` times (0: until cancelled). A real-time timer runs on while the group is
    /// paused.
    TimerHandle every(double ms, std::function<void()> fn, int count = 0, TimerClock clock = TimerClock::game);

    void cancelAll();
    /// Holds every game-time timer of the group where it is; `resumeAll` lets them go on from there.
    void pauseAll();
    void resumeAll();
    bool paused() const;

    /// The scheduler's time now, or nothing once the scheduler is gone.
    std::optional<double> nowMs() const;

private:
    friend class Timer;

    std::shared_ptr<JobGroup> group_;
};

}  // namespace runtime
