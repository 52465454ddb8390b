#pragma once
/// A timer as the agenda runs it: a callback after a delay, then again every interval until its count is reached.
/// Ticks are kept on the exact grid of the interval, so a timer never drifts however the frames fall.

#include <functional>

#include "runtime/time/Job.h"

namespace runtime {

/// Whether a timer stops while its group is paused (game time) or runs on regardless (real time).
enum class TimerClock { game, real };

class TimerJob : public Job {
public:
    /// `count` 0 repeats for ever.
    TimerJob(double intervalMs, int count, TimerClock clock, std::function<void()> tick);

    int ticks() const { return ticks_; }
    bool ignoresGroupPause() const override { return clock_ == TimerClock::real; }

protected:
    std::optional<double> run(const FrameTime& frame, double dueMs) override;

private:
    double interval_;
    int count_;
    int ticks_ = 0;
    TimerClock clock_;
    std::function<void()> tick_;
};

}  // namespace runtime
