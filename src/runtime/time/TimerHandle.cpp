#include "runtime/time/TimerHandle.h"

#include "runtime/time/Job.h"

namespace runtime {

TimerHandle& TimerHandle::operator=(TimerHandle&& other) noexcept
{
    if (this != &other) {
        cancel();
        job_ = std::move(other.job_);
        other.job_.reset();
    }
    return *this;
}

void TimerHandle::cancel()
{
    if (auto job = job_.lock()) {
        job->cancel();
    }
    job_.reset();
}

bool TimerHandle::active() const
{
    const auto job = job_.lock();
    return job && !job->ended();
}

}  // namespace runtime
