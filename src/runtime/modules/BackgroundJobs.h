#pragma once
/// A few threads of their own that run jobs in the order they were posted, for work that needs nothing of the
/// logic thread (decoding pictures ahead of their first frame). The threads start with the first job. Going away,
/// it drops the jobs that have not started and waits for those that have, so that a job may use whatever outlives
/// its owner's members declared before it.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace runtime {

class BackgroundJobs {
public:
    explicit BackgroundJobs(std::size_t threads);
    ~BackgroundJobs();
    BackgroundJobs(const BackgroundJobs&) = delete;
    BackgroundJobs& operator=(const BackgroundJobs&) = delete;

    /// Runs `job` on one of the threads, soon. A job must catch what it throws: nobody is there to report it.
    void post(std::function<void()> job);

private:
    void work();

    std::size_t most_;
    std::mutex mutex_;
    std::condition_variable posted_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::size_t idle_ = 0;
    std::vector<std::thread> threads_;
};

}  // namespace runtime
