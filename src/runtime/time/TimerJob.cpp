#include "runtime/time/TimerJob.h"

#include <algorithm>

#include "runtime/events/Errors.h"

namespace runtime {

namespace {
// A shorter interval would tick without end within one frame.
constexpr double MIN_INTERVAL_MS = 1;
}  // namespace

TimerJob::TimerJob(double intervalMs, int count, TimerClock clock, std::function<void()> tick)
    : Job(Kind::timer), interval_(std::max(intervalMs, MIN_INTERVAL_MS)), count_(std::max(count, 0)), clock_(clock),
      tick_(std::move(tick))
{
}

std::optional<double> TimerJob::run(const FrameTime& /*frame*/, double dueMs)
{
    ++ticks_;
    const bool last = count_ > 0 && ticks_ >= count_;
    // Held for the call: the callback may drop the last handle on this timer.
    const auto keep = shared_from_this();
    guarded("timer", tick_);
    if (last) {
        return std::nullopt;
    }
    return dueMs + interval_;
}

}  // namespace runtime
