/*
 * Forwards the public clock to the agenda, which holds the time, the frame rate, the jobs and the
 * hooks. The agenda is shared so that it can be kept alive through a running frame.
 */
#include "runtime/time/Scheduler.h"

#include "runtime/time/Agenda.h"

namespace runtime {

Scheduler::Scheduler(double startMs) : agenda_(std::make_shared<Agenda>(startMs, DEFAULT_FRAME_RATE)) {}

Scheduler::~Scheduler() = default;

double Scheduler::frameRate() const
{
    return agenda_->frameRate();
}

void Scheduler::setFrameRate(double framesPerSecond)
{
    agenda_->setFrameRate(framesPerSecond);
}

double Scheduler::nowMs() const
{
    return agenda_->nowMs();
}

void Scheduler::advanceTo(double nowMs)
{
    // Held for the frame: a hook or a job may destroy the object that owns this scheduler.
    const auto keep = agenda_;
    keep->advanceTo(nowMs);
}

std::optional<double> Scheduler::nextDueMs() const
{
    return agenda_->nextDueMs();
}

// The handle refers to the entry weakly while the agenda's hook list owns it, so the handle may
// outlive the scheduler and removing it then does nothing.
FrameHook Scheduler::addFrameHook(std::function<bool(const FrameTime&)> hook)
{
    return FrameHook(agenda_->hooks().add(std::move(hook)));
}

int Scheduler::liveTimers() const
{
    return agenda_->live(Job::Kind::timer);
}

int Scheduler::liveTweens() const
{
    return agenda_->live(Job::Kind::tween);
}

}  // namespace runtime
