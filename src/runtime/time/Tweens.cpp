/*
 * Turns times in seconds into millisecond jobs and keeps them in one job group, so that killing
 * and pausing reach only what was made here. Each tween also enters the agenda's index, where
 * tweens of one target find each other to overwrite. Once the agenda is gone nothing is made, and
 * the caller gets a reference or handle to nothing.
 */
#include "runtime/time/Tweens.h"

#include "runtime/time/Agenda.h"
#include "runtime/time/JobGroup.h"
#include "runtime/time/Scheduler.h"
#include "runtime/time/TimerJob.h"
#include "runtime/time/Tween.h"

namespace runtime {

namespace {
constexpr double MS_PER_SECOND = 1000;
}  // namespace

Tweens::Tweens(Scheduler& scheduler) : group_(std::make_shared<JobGroup>(scheduler.agenda_)) {}

Tweens::~Tweens()
{
    group_->cancelAll();
}

TweenRef Tweens::to(const Object& target, double seconds, std::vector<TweenProperty> properties, TweenOptions options)
{
    return TweenRef(start(target, seconds, std::move(properties), std::move(options)));
}

std::shared_ptr<Tween> Tweens::start(const Object& target, double seconds, std::vector<TweenProperty> properties,
                                     TweenOptions options)
{
    const auto agenda = group_->agenda();
    if (!agenda) {
        return nullptr;
    }
    // At 5000 ms, a delay of 0.5 puts the start at 5500.
    const double startMs = agenda->nowMs() + options.delay * MS_PER_SECOND;
    const Ease ease = options.ease.value_or(ease_);
    const Overwrite overwrite = options.overwrite.value_or(overwrite_);
    // Copied out now, because `options` is moved into the tween below.
    const bool paused = options.paused;
    auto tween = std::make_shared<Tween>(target, startMs, seconds * MS_PER_SECOND, std::move(properties), ease,
                                         overwrite, std::move(options));
    if (paused) {
        // Paused before it joins the group, so it is never in there running.
        tween->pause();
    }
    group_->add(tween, startMs);
    agenda->tweens().add(tween->target(), *tween);
    // Tells the tween that it is in the index and has to take itself out.
    tween->indexed_ = true;
    return tween;
}

TimerHandle Tweens::delayedCall(double seconds, std::function<void()> fn)
{
    const auto agenda = group_->agenda();
    if (!agenda) {
        return TimerHandle();
    }
    auto job = std::make_shared<TimerJob>(seconds * MS_PER_SECOND, 1, TimerClock::game, std::move(fn));
    group_->add(job, agenda->nowMs() + seconds * MS_PER_SECOND);
    return TimerHandle(job);
}

void Tweens::killTweensOf(const Object& target)
{
    for (const auto& job : group_->jobs()) {
        // The kind is tested first: the group holds timer jobs as well, for which the cast would
        // be wrong.
        if (job->kind() == Job::Kind::tween && static_cast<const Tween&>(*job).target() == &target) {
            job->cancel();
        }
    }
}

bool Tweens::isTweening(const Object& target)
{
    for (const auto& job : group_->jobs()) {
        // No test of whether it has started: a tween that is paused or waiting out its delay
        // counts too.
        if (job->kind() == Job::Kind::tween && static_cast<const Tween&>(*job).target() == &target) {
            return true;
        }
    }
    return false;
}

void Tweens::killAll()
{
    group_->cancelAll();
}

void Tweens::pauseAll()
{
    group_->pauseAll();
}

void Tweens::resumeAll()
{
    group_->resumeAll();
}

}  // namespace runtime
