/*
 * Feeds posted jobs through one mutex-guarded queue to worker threads that are added on demand and
 * live until destruction.
 */
#include "runtime/modules/BackgroundJobs.h"

#include <algorithm>

namespace runtime {

BackgroundJobs::BackgroundJobs(std::size_t threads) : most_(std::max<std::size_t>(threads, 1)) {}

BackgroundJobs::~BackgroundJobs()
{
    {
        const std::lock_guard hold(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    posted_.notify_all();
    // Joined with the mutex released, since a worker must take it again to wake and see stopping_.
    for (std::thread& thread : threads_) {
        thread.join();
    }
}

void BackgroundJobs::post(std::function<void()> job)
{
    {
        const std::lock_guard hold(mutex_);
        jobs_.push_back(std::move(job));
        // A thread more only while none waits for work, up to the most.
        if (idle_ == 0 && threads_.size() < most_) {
            threads_.emplace_back([this] { work(); });
        }
    }
    posted_.notify_one();
}

void BackgroundJobs::work()
{
    std::unique_lock hold(mutex_);
    while (true) {
        ++idle_;
        posted_.wait(hold, [this] { return stopping_ || !jobs_.empty(); });
        --idle_;
        if (stopping_) {
            return;
        }
        auto job = std::move(jobs_.front());
        jobs_.pop_front();
        // The job runs unlocked so that other workers can take jobs meanwhile and job() may itself
        // call post().
        hold.unlock();
        job();
        hold.lock();
    }
}

}  // namespace runtime
