#include "runtime/time/Agenda.h"

#include <algorithm>
#include <cmath>

#include "runtime/events/Errors.h"

namespace runtime {

namespace {
// Frame times are sums of divisions; due times within this much of a frame belong to it.
constexpr double TIME_TOLERANCE_MS = 1e-6;
constexpr double MS_PER_SECOND = 1000;

int kindIndex(Job::Kind kind)
{
    return kind == Job::Kind::timer ? 0 : 1;
}
}  // namespace

Agenda::Agenda(double startMs, double frameRate)
    : frameRate_(frameRate), frameBase_(startMs), lastFrameMs_(startMs), now_(startMs)
{
}

void Agenda::setFrameRate(double framesPerSecond)
{
    if (framesPerSecond <= 0) {
        return;
    }
    // Later frames count from the last one run, so that no frame repeats or goes back.
    frameBase_ = frameTimeAt(frameIndex_);
    frameIndex_ = 0;
    frameRate_ = framesPerSecond;
}

double Agenda::frameTimeAt(std::int64_t index) const
{
    return frameBase_ + static_cast<double>(index) * MS_PER_SECOND / frameRate_;
}

std::int64_t Agenda::firstFrameFrom(double ms) const
{
    const double frames = (ms - frameBase_) * frameRate_ / MS_PER_SECOND;
    auto index = static_cast<std::int64_t>(std::ceil(frames - TIME_TOLERANCE_MS));
    while (frameTimeAt(index) < ms - TIME_TOLERANCE_MS) {
        ++index;
    }
    return index;
}

std::optional<std::int64_t> Agenda::nextFrame() const
{
    const std::int64_t following = frameIndex_ + 1;
    const bool wanted = hooks_.wantFrames();
    if (wanted && framesWanted_) {
        return following;
    }
    // Frames that went by while nothing wanted them and nothing fell due are not played: the next frame is not
    // before the time the agenda has reached, so a hook added after a quiet spell starts from its own time.
    const std::int64_t index = std::max(following, firstFrameFrom(now_));
    if (wanted) {
        return index;
    }
    if (queue_.empty()) {
        return std::nullopt;
    }
    return std::max(index, firstFrameFrom(queue_.begin()->first.first));
}

void Agenda::advanceTo(double ms)
{
    if (inFrame_) {
        return;
    }
    while (const auto index = nextFrame()) {
        const double frameMs = frameTimeAt(*index);
        if (frameMs > ms + TIME_TOLERANCE_MS) {
            break;
        }
        frameIndex_ = *index;
        runFrame(frameMs, frameTimeAt(*index + 1));
    }
    now_ = std::max(now_, ms);
}

std::optional<double> Agenda::nextDueMs() const
{
    const auto index = nextFrame();
    if (!index) {
        return std::nullopt;
    }
    return frameTimeAt(*index);
}

void Agenda::runFrame(double frameMs, double nextMs)
{
    inFrame_ = true;
    // After frames that nothing wanted, an animation gets one frame's time, not the whole quiet spell: a tween
    // or an emitter handed that would leap, or pour out a burst of particles at once.
    const double elapsedMs = framesWanted_ ? frameMs - lastFrameMs_ : MS_PER_SECOND / frameRate_;
    const FrameTime frame{frameMs, nextMs, elapsedMs};
    lastFrameMs_ = frameMs;
    while (!queue_.empty() && queue_.begin()->first.first <= frameMs + TIME_TOLERANCE_MS) {
        auto job = queue_.begin()->second;
        queue_.erase(queue_.begin());
        job->state_ = Job::State::idle;
        runJob(job, frame);
    }
    now_ = std::max(now_, frameMs);
    hooks_.run(frame);
    framesWanted_ = hooks_.wantFrames();
    inFrame_ = false;
    for (auto& job : waiting_) {
        job->state_ = Job::State::idle;
        enqueue(job, true);
    }
    waiting_.clear();
}

void Agenda::runJob(const std::shared_ptr<Job>& job, const FrameTime& frame)
{
    // A job sees its own due time, unless the clock has already been told of a later one: time never goes back.
    now_ = std::max(now_, job->due_);
    job->state_ = Job::State::running;
    std::optional<double> next;
    guarded("scheduled job", [&] { next = job->run(frame, job->due_); });
    if (job->state_ == Job::State::queued || job->state_ == Job::State::deferred) {
        // Paused and resumed while it ran: it goes back in at the time it asks for.
        dequeue(*job);
        job->state_ = Job::State::running;
    }
    if (job->state_ == Job::State::ended) {
        return;
    }
    if (!next) {
        finish(*job, true);
        return;
    }
    job->due_ = std::max(*next, job->due_);
    if (job->state_ == Job::State::running) {
        job->state_ = Job::State::idle;
        enqueue(job, true);
    }
}

void Agenda::adopt(const std::shared_ptr<Job>& job, double dueMs)
{
    job->agenda_ = weak_from_this();
    job->age_ = ++lastAge_;
    job->due_ = dueMs;
    ++live_[kindIndex(job->kind())];
    if (job->paused()) {
        job->state_ = Job::State::held;
        job->heldSince_ = now_;
    } else {
        enqueue(job, false);
    }
}

int Agenda::live(Job::Kind kind) const
{
    return live_[kindIndex(kind)];
}

void Agenda::enqueue(const std::shared_ptr<Job>& job, bool thisFrame)
{
    if (inFrame_ && !thisFrame) {
        job->state_ = Job::State::deferred;
        waiting_.push_back(job);
        return;
    }
    job->state_ = Job::State::queued;
    queue_.emplace(Key{job->due_, job->age_}, job);
}

std::shared_ptr<Job> Agenda::dequeue(Job& job)
{
    std::shared_ptr<Job> owner;
    if (job.state_ == Job::State::queued) {
        const auto it = queue_.find(Key{job.due_, job.age_});
        if (it != queue_.end()) {
            owner = std::move(it->second);
            queue_.erase(it);
        }
    } else if (job.state_ == Job::State::deferred) {
        const auto it = std::find_if(waiting_.begin(), waiting_.end(), [&](const auto& j) { return j.get() == &job; });
        if (it != waiting_.end()) {
            owner = std::move(*it);
            waiting_.erase(it);
        }
    }
    job.state_ = Job::State::idle;
    return owner;
}

void Agenda::finish(Job& job, bool completed)
{
    if (job.state_ == Job::State::ended) {
        return;
    }
    const auto keep = dequeue(job);
    job.state_ = Job::State::ended;
    --live_[kindIndex(job.kind())];
    job.finished(completed);
}

void Agenda::hold(Job& job)
{
    if (job.state_ == Job::State::ended || job.state_ == Job::State::held) {
        return;
    }
    // A job paused while it runs is left out when it returns; the agenda's own reference keeps it meanwhile.
    const auto keep = dequeue(job);
    job.state_ = Job::State::held;
    job.heldSince_ = now_;
}

void Agenda::release(Job& job)
{
    if (job.state_ != Job::State::held) {
        return;
    }
    const double heldFor = std::max(0.0, now_ - job.heldSince_);
    job.shift(heldFor);
    job.due_ += heldFor;
    enqueue(job.shared_from_this(), false);
}

}  // namespace runtime
