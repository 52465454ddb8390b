/*
 * Runs a timer object on top of timer jobs: each `start` makes a new job in the group, and the job
 * calls `tick`, which counts and posts the events. The count lives here and not in the job, so it
 * survives `stop` and a later `start` carries on from it.
 */
#include "runtime/time/Timer.h"

#include "runtime/time/Agenda.h"
#include "runtime/time/JobGroup.h"
#include "runtime/time/Timers.h"

namespace runtime {

Timer::Timer(Timers& timers, double delayMs, int repeatCount, TimerClock clock)
    : group_(timers.group_), delay_(delayMs), repeatCount_(repeatCount), clock_(clock)
{
}

void Timer::start()
{
    if (running() || (repeatCount_ > 0 && count_ >= repeatCount_)) {
        return;
    }
    const auto group = group_.lock();
    const auto agenda = group ? group->agenda() : nullptr;
    if (!agenda) {
        return;
    }
    // With a repeat count of 3 and one tick done, the new job gets 2. A 0 here means endless; a
    // used-up count has already returned above.
    const int remaining = repeatCount_ > 0 ? repeatCount_ - count_ : 0;
    // The plain `this` holds because `ticking_` cancels the job when the timer is destroyed.
    auto job = std::make_shared<TimerJob>(delay_, remaining, clock_, [this] { tick(); });
    group->add(job, agenda->nowMs() + delay_);
    ticking_ = TimerHandle(job);
}

void Timer::stop()
{
    ticking_.cancel();
}

void Timer::reset()
{
    stop();
    count_ = 0;
}

void Timer::tick()
{
    // A listener may drop the last reference to this timer; it stays alive until the tick is over.
    const auto keep = weak_from_this().lock();
    ++count_;
    // Decided before posting, since a listener may call `reset` and change the count.
    const bool last = repeatCount_ > 0 && count_ >= repeatCount_;
    if (last) {
        // Cancelled before the events go out, so listeners see the timer as not running and may
        // `reset` and `start` it again without the new job being cancelled here.
        ticking_.cancel();
    }
    post(TimerEvents::TIMER);
    if (last) {
        post(TimerEvents::TIMER_COMPLETE);
    }
}

}  // namespace runtime
