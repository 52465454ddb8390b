#pragma once
/// One-shot delayed calls for the host's own timing (the start-up second, the picker's wait, the splash, the
/// resume after activation). The app makes them on the run's scheduler; tests drive them by hand. A handle
/// cancels its call when it is dropped, so an owner that goes takes its pending calls with it.

#include <functional>
#include <memory>

namespace host {

class [[nodiscard]] DelayHandle {
public:
    DelayHandle() = default;
    /// `cancel` stops the call; `pending` tells whether it is still to run.
    DelayHandle(std::function<void()> cancel, std::function<bool()> pending)
        : cancel_(std::move(cancel)), pending_(std::move(pending))
    {
    }
    ~DelayHandle() { cancel(); }
    DelayHandle(DelayHandle&& other) noexcept : cancel_(std::move(other.cancel_)), pending_(std::move(other.pending_))
    {
        other.cancel_ = nullptr;
        other.pending_ = nullptr;
    }
    DelayHandle& operator=(DelayHandle&& other) noexcept
    {
        if (this != &other) {
            cancel();
            cancel_ = std::move(other.cancel_);
            pending_ = std::move(other.pending_);
            other.cancel_ = nullptr;
            other.pending_ = nullptr;
        }
        return *this;
    }
    DelayHandle(const DelayHandle&) = delete;
    DelayHandle& operator=(const DelayHandle&) = delete;

    void cancel()
    {
        if (cancel_) {
            auto cancel = std::move(cancel_);
            cancel_ = nullptr;
            pending_ = nullptr;
            cancel();
        }
    }
    bool pending() const { return pending_ && pending_(); }

private:
    std::function<void()> cancel_;
    std::function<bool()> pending_;
};

class Delays {
public:
    virtual ~Delays() = default;
    /// Calls `fn` once, `ms` from now, never inside this call.
    virtual DelayHandle after(double ms, std::function<void()> fn) = 0;
};

}  // namespace host
