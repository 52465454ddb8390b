#pragma once
/// The one clock of logic in an app: it runs frames at the frame rate and, in each, every timer tick and tween
/// step that has fallen due, in order of due time then age, then the frame hooks (the stage's enter-frame).
/// The app calls `advanceTo` with the clock's time and may sleep until `nextDueMs`. Groups of timers and tweens
/// are made from it; they may outlive it, and then do nothing.

#include <functional>
#include <memory>
#include <optional>

#include "runtime/time/FrameHook.h"
#include "runtime/time/FrameTime.h"

namespace runtime {

class Agenda;

class Scheduler {
public:
    static constexpr double DEFAULT_FRAME_RATE = 60;

    /// Frames are counted from `startMs`, the clock's time when the app starts.
    explicit Scheduler(double startMs = 0);
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    double frameRate() const;
    void setFrameRate(double framesPerSecond);

    /// The time of logic: while a job runs, the time it fell due; while the hooks run, the frame's; otherwise
    /// the last time given to `advanceTo`.
    double nowMs() const;

    /// Runs every frame up to `nowMs`. Frames that nothing needs are skipped, and are not played afterwards
    /// when a hook starts asking for frames: those start at the scheduler's time.
    void advanceTo(double nowMs);
    /// When the next frame that has work in it falls; nothing when there is none and no hook wants frames.
    std::optional<double> nextDueMs() const;

    /// Runs `hook` at the end of every frame that runs. It answers whether it wants the next frame even when
    /// nothing else falls due in it (the stage: something moves; an emitter: particles live).
    FrameHook addFrameHook(std::function<bool(const FrameTime&)> hook);

    /// What is alive, for the driver's statistics.
    int liveTimers() const;
    int liveTweens() const;

private:
    friend class Timers;
    friend class Tweens;

    std::shared_ptr<Agenda> agenda_;
};

}  // namespace runtime
