#pragma once
/// The heart of the scheduler, shared with the groups and handles that refer to it: the jobs in order of due time
/// then age, the frame clock, the frame hooks, and the index of tweens by target that overwriting needs.
///
/// Rules of a frame at time F: every job due at or before F runs, in order of due time then age, and sees its
/// own due time as the time; a repeating job that falls due again within F runs again within F. What is made
/// while a frame runs waits for the next frame, so a zero delay never loops. Then the frame hooks run, in the
/// order they were added, and see F. Frames that nothing needs are skipped: when no hook asks for frames, the
/// clock jumps to the frame at which the next job falls due.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "runtime/time/FrameTime.h"
#include "runtime/time/Job.h"

namespace runtime {

class Tween;

class Agenda : public std::enable_shared_from_this<Agenda> {
public:
    /// A frame hook: returns whether it wants the next frame to run even when no job falls due in it.
    using Hook = std::function<bool(const FrameTime&)>;

    struct HookEntry {
        Hook hook;
        bool wantsFrames = true;
        bool removed = false;
    };

    Agenda(double startMs, double frameRate);

    double nowMs() const { return now_; }
    double frameRate() const { return frameRate_; }
    void setFrameRate(double framesPerSecond);

    void advanceTo(double ms);
    std::optional<double> nextDueMs() const;

    std::shared_ptr<HookEntry> addHook(Hook hook);

    /// Takes on a new job, due at `dueMs` (held at once when it is paused).
    void adopt(const std::shared_ptr<Job>& job, double dueMs);
    /// How many jobs of a kind are alive (queued, waiting for a frame, running or paused).
    int live(Job::Kind kind) const;

    /// Every tween alive on a target, oldest first.
    const std::vector<Tween*>& tweensOn(const void* target) const;
    void indexTween(const void* target, Tween& tween);
    void unindexTween(const void* target, const Tween& tween);

private:
    friend class Job;
    using Key = std::pair<double, std::uint64_t>;

    double frameTimeAt(std::int64_t index) const;
    std::int64_t firstFrameFrom(double ms) const;
    bool hooksWantFrames() const;
    void runFrame(double frameMs, double nextMs);
    void runJob(const std::shared_ptr<Job>& job, const FrameTime& frame);
    void runHooks(const FrameTime& frame);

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
    std::uint64_t lastAge_ = 0;
    int live_[2] = {0, 0};
    std::map<Key, std::shared_ptr<Job>> queue_;
    std::vector<std::shared_ptr<Job>> waiting_;
    std::vector<std::shared_ptr<HookEntry>> hooks_;
    std::unordered_map<const void*, std::vector<Tween*>> tweens_;
};

}  // namespace runtime
