/*
 * Makes timer jobs and puts them in one job group, on which cancelling, pausing and resuming act
 * as a whole. A new timer needs the agenda's present time, so once the agenda is gone the caller
 * gets a default handle.
 */
#include "runtime/time/Timers.h"

#include "runtime/time/Agenda.h"
#include "runtime/time/JobGroup.h"
#include "runtime/time/Scheduler.h"

namespace runtime {

Timers::Timers(Scheduler& scheduler) : group_(std::make_shared<JobGroup>(scheduler.agenda_)) {}

Timers::~Timers()
{
    group_->cancelAll();
}

TimerHandle Timers::after(double ms, std::function<void()> fn)
{
    return every(ms, std::move(fn), 1);
}

TimerHandle Timers::every(double ms, std::function<void()> fn, int count, TimerClock clock)
{
    const auto now = nowMs();
    if (!now) {
        return TimerHandle();
    }
    auto job = std::make_shared<TimerJob>(ms, count, clock, std::move(fn));
    // The first tick uses `ms` as given; only the repeat interval is raised to at least 1.
    group_->add(job, *now + ms);
    return TimerHandle(job);
}

void Timers::cancelAll()
{
    group_->cancelAll();
}

void Timers::pauseAll()
{
    group_->pauseAll();
}

void Timers::resumeAll()
{
    group_->resumeAll();
}

bool Timers::paused() const
{
    return group_->paused();
}

std::optional<double> Timers::nowMs() const
{
    if (auto agenda = group_->agenda()) {
        return agenda->nowMs();
    }
    return std::nullopt;
}

}  // namespace runtime
