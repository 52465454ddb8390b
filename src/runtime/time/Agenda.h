#pragma once
/// The heart of the scheduler, shared with the groups and handles that refer to it: the jobs in order of due time
/// then age, the frame clock, the frame hooks, and the index of tweens by target that overwriting needs.
///
/// Rules of a frame at time F: every job due at or before F runs, in order of due time then age, and sees its
/// own due time as the time; a repeating job that falls due again within F runs again within F. What is made
/// while a frame runs waits for the next frame, so a zero delay never loops. Then the frame hooks run, in the
/// order they were added, and see F. Frames that nothing needs are skipped: when no hook asks for frames, the
/// clock jumps to the frame at which the next job falls due; when a hook asks for frames again after such a
/// spell, they start at the agenda's time, not at the last frame run, and the first sees one frame elapsed.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "runtime/time/FrameHooks.h"
#include "runtime/time/FrameTime.h"
#include "runtime/time/Job.h"
#include "runtime/time/TweenIndex.h"

namespace runtime {

class Agenda : public std::enable_shared_from_this<Agenda> {
public:
    Agenda(double startMs, double frameRate);

    double nowMs() const { return now_; }
    double frameRate() const { return frameRate_; }
    void setFrameRate(double framesPerSecond);

    void advanceTo(double ms);
    std::optional<double> nextDueMs() const;

    FrameHooks& hooks() { return hooks_; }
    TweenIndex& tweens() { return tweens_; }

    /// Takes on a new job, due at `dueMs` (held at once when it is paused).
    void adopt(const std::shared_ptr<Job>& job, double dueMs);
    /// How many jobs of a kind are alive (queued, waiting for a frame, running or paused).
    int live(Job::Kind kind) const;

private:
    friend class Job;
    using Key = std::pair<double, std::uint64_t>;

    double frameTimeAt(std::int64_t index) const;
    std::int64_t firstFrameFrom(double ms) const;
    /// The index of the next frame that has work in it; nothing when no hook wants frames and no job is queued.
    std::optional<std::int64_t> nextFrame() const;
    void runFrame(double frameMs, double nextMs);
    void runJob(const std::shared_ptr<Job>& job, const FrameTime& frame);

    void enqueue(const std::shared_ptr<Job>& job, bool thisFrame);
    /// Takes a queued or waiting job out; returns the owning reference, so the caller may keep it alive.
    std::shared_ptr<Job> dequeue(Job& job);
    void finish(Job& job, bool completed);
    void hold(Job& job);
    void release(Job& job);

    double frameRate_;
    double frameBase_;
    std::int64_t frameIndex_ = 0;
    double lastFrameMs_;
    double now_;
    bool inFrame_ = false;
    /// Whether a hook wanted the next frame when the last frame ended.
    bool framesWanted_ = false;
    std::uint64_t lastAge_ = 0;
    int live_[2] = {0, 0};
    std::map<Key, std::shared_ptr<Job>> queue_;
    std::vector<std::shared_ptr<Job>> waiting_;
    FrameHooks hooks_;
    TweenIndex tweens_;
};

}  // namespace runtime
