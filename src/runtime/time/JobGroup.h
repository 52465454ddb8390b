#pragma once
/// The jobs of one owner (a module's timers, its tweens), cancelled, paused and resumed together. The group owns
/// its jobs; it refers to the agenda weakly, so it may outlive the scheduler and then does nothing.

#include <memory>
#include <vector>

#include "runtime/time/Job.h"

namespace runtime {

class Agenda;

class JobGroup {
public:
    explicit JobGroup(std::weak_ptr<Agenda> agenda) : agenda_(std::move(agenda)) {}
    ~JobGroup();
    JobGroup(const JobGroup&) = delete;
    JobGroup& operator=(const JobGroup&) = delete;

    /// Schedules a new job of this group, due at `dueMs`; a job added to a paused group waits for `resumeAll`.
    /// Returns false when the scheduler is gone.
    bool add(const std::shared_ptr<Job>& job, double dueMs);

    void cancelAll();
    void pauseAll();
    void resumeAll();
    bool paused() const { return paused_; }

    /// The jobs that have not ended, oldest first.
    std::vector<std::shared_ptr<Job>> jobs();

    std::shared_ptr<Agenda> agenda() const { return agenda_.lock(); }

private:
    void prune();

    std::weak_ptr<Agenda> agenda_;
    std::vector<std::shared_ptr<Job>> jobs_;
    bool paused_ = false;
};

}  // namespace runtime
