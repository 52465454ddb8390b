/*
 * Ends jobs for timer handles and tells whether a handle's job is still to run; an empty handle
 * counts as inactive.
 */
#include "runtime/time/TimerHandle.h"

#include "runtime/time/Job.h"

namespace runtime {

void cancelJob(Job& job)
{
    job.cancel();
}

bool TimerHandle::active() const
{
    const auto job = held();
    return job && !job->ended();
}

}  // namespace runtime
