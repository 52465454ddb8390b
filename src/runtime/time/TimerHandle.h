#pragma once
/// The owner's hold on one timer or delayed call: it cancels the timer when it is destroyed or reassigned, or
/// on `cancel()`. Holding the handle is what keeps the call tied to its owner's life.

#include <memory>

namespace runtime {

class Job;

class [[nodiscard]] TimerHandle {
public:
    TimerHandle() = default;
    explicit TimerHandle(std::weak_ptr<Job> job) : job_(std::move(job)) {}
    ~TimerHandle() { cancel(); }
    TimerHandle(TimerHandle&& other) noexcept = default;
    TimerHandle& operator=(TimerHandle&& other) noexcept;
    TimerHandle(const TimerHandle&) = delete;
    TimerHandle& operator=(const TimerHandle&) = delete;

    void cancel();
    /// Whether the timer is still to run (it may be paused).
    bool active() const;

private:
    std::weak_ptr<Job> job_;
};

}  // namespace runtime
