/*
 * Ends and pauses jobs by passing each change to the agenda that schedules them. Without an
 * agenda, pausing only sets flags, while cancelling ends the job directly.
 */
#include "runtime/time/Job.h"

#include "runtime/time/Agenda.h"

namespace runtime {

void Job::cancel()
{
    if (state_ == State::ended) {
        return;
    }
    if (auto owner = agenda_.lock()) {
        owner->finish(*this, false);
        return;
    }
    // Marked as ended before `finished` runs, so a `cancel` from inside it returns at once and the
    // ending is reported once.
    state_ = State::ended;
    finished(false);
}

void Job::pause()
{
    pausedSelf_ = true;
    updateHold();
}

void Job::resume()
{
    pausedSelf_ = false;
    updateHold();
}

void Job::setGroupPaused(bool paused)
{
    pausedByGroup_ = paused && !ignoresGroupPause();
    updateHold();
}

void Job::updateHold()
{
    auto owner = agenda_.lock();
    if (!owner) {
        return;
    }
    // The two pauses are independent: a job paused by itself and by its group is released only
    // after both are lifted.
    if (paused()) {
        owner->hold(*this);
    } else {
        owner->release(*this);
    }
}

}  // namespace runtime
