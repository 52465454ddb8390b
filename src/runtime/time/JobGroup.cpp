/*
 * Keeps the jobs of one owner and applies cancel, pause and resume to each. Ended jobs stay in the
 * list until the next `add` or `jobs()` prunes them. The paused flag is remembered, so jobs added
 * later take it on.
 */
#include "runtime/time/JobGroup.h"

#include "runtime/time/Agenda.h"

namespace runtime {

JobGroup::~JobGroup()
{
    cancelAll();
}

bool JobGroup::add(const std::shared_ptr<Job>& job, double dueMs)
{
    auto owner = agenda_.lock();
    if (!owner) {
        return false;
    }
    prune();
    // Set before the agenda adopts the job, so that `paused()` is already right when it is
    // scheduled.
    job->pausedByGroup_ = paused_ && !job->ignoresGroupPause();
    jobs_.push_back(job);
    owner->adopt(job, dueMs);
    return true;
}

void JobGroup::cancelAll()
{
    // Cancelling runs the jobs' endings, which may add to or clear this group: work on a copy.
    const auto all = std::move(jobs_);
    jobs_.clear();
    for (const auto& job : all) {
        job->cancel();
    }
}

void JobGroup::pauseAll()
{
    paused_ = true;
    // `jobs()` returns a copy, so changes to the group during the loop do not disturb it.
    for (const auto& job : jobs()) {
        job->setGroupPaused(true);
    }
}

void JobGroup::resumeAll()
{
    paused_ = false;
    for (const auto& job : jobs()) {
        job->setGroupPaused(false);
    }
}

std::vector<std::shared_ptr<Job>> JobGroup::jobs()
{
    prune();
    return jobs_;
}

void JobGroup::prune()
{
    // Erasing keeps the order of the rest, so the list stays oldest first.
    std::erase_if(jobs_, [](const auto& job) { return job->ended(); });
}

}  // namespace runtime
