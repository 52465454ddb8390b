#pragma once
/// A hold on one piece of queued work that cancels it when the hold is dropped, reassigned or told to: the work lives
/// as long as its owner wants it and never calls back into an owner that is gone. `cancelWork` says what cancelling
/// means for the kind of work.

#include <memory>
#include <utility>

namespace runtime {

template <class Work, void (*cancelWork)(Work&)> class CancelOnDrop {
public:
    CancelOnDrop() = default;
    explicit CancelOnDrop(std::weak_ptr<Work> work) : work_(std::move(work)) {}
    ~CancelOnDrop() { cancel(); }
    CancelOnDrop(CancelOnDrop&& other) noexcept : work_(std::exchange(other.work_, {})) {}
    CancelOnDrop& operator=(CancelOnDrop&& other) noexcept
    {
        if (this != &other) {
            cancel();
            work_ = std::exchange(other.work_, {});
        }
        return *this;
    }
    CancelOnDrop(const CancelOnDrop&) = delete;
    CancelOnDrop& operator=(const CancelOnDrop&) = delete;

    /// Harmless at any time, also after the work has ended or its queue is gone.
    void cancel()
    {
        if (auto work = work_.lock()) {
            cancelWork(*work);
        }
        work_.reset();
    }

protected:
    /// The work while it is still queued anywhere.
    std::shared_ptr<Work> held() const { return work_.lock(); }

private:
    std::weak_ptr<Work> work_;
};

}  // namespace runtime
