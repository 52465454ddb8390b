#pragma once
/// A piece of scheduled work: the ticks of a timer or the steps of a tween. The agenda runs a job when it falls
/// due; the job answers when it is due next, or that it has ended. A job may be paused on its own or with its
/// group, and may be ended (cancelled) at any time, even while it runs.

#include <cstdint>
#include <memory>
#include <optional>

#include "runtime/time/FrameTime.h"

namespace runtime {

class Agenda;

class Job : public std::enable_shared_from_this<Job> {
public:
    enum class Kind { timer, tween };

    explicit Job(Kind kind) : kind_(kind) {}
    virtual ~Job() = default;
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;

    Kind kind() const { return kind_; }
    /// Creation order: of two jobs due at the same time, the older runs first.
    std::uint64_t age() const { return age_; }
    double dueMs() const { return due_; }
    bool ended() const { return state_ == State::ended; }
    bool paused() const { return pausedSelf_ || pausedByGroup_; }

    /// Ends the job without running anything more of it.
    void cancel();
    void pause();
    void resume();

    /// Whether pausing its group leaves this job running (a real-time timer).
    virtual bool ignoresGroupPause() const { return false; }

protected:
    /// Runs what fell due at `dueMs` in `frame`; returns when the job is next due, or nothing once it has ended.
    virtual std::optional<double> run(const FrameTime& frame, double dueMs) = 0;
    /// The job has been held for `ms`: its own times move on by as much.
    virtual void shift(double /*ms*/) {}
    /// Called once when the job ends, however it ends.
    virtual void finished(bool /*completed*/) {}

    /// The agenda this job is scheduled on, while it lives.
    std::shared_ptr<Agenda> agenda() const { return agenda_.lock(); }

private:
    friend class Agenda;
    friend class JobGroup;

    enum class State { idle, queued, deferred, running, held, ended };

    void setGroupPaused(bool paused);
    void updateHold();

    Kind kind_;
    State state_ = State::idle;
    std::weak_ptr<Agenda> agenda_;
    std::uint64_t age_ = 0;
    double due_ = 0;
    double heldSince_ = 0;
    bool pausedSelf_ = false;
    bool pausedByGroup_ = false;
};

}  // namespace runtime
