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
    explicit DelayHandle(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
    ~DelayHandle() { cancel(); }
    DelayHandle(DelayHandle&& other) noexcept : cancel_(std::move(other.cancel_)) { other.cancel_ = nullptr; }
    DelayHandle& operator=(DelayHandle&& other) noexcept
    {
        if (this != &other) {
            cancel();
            cancel_ = std::move(other.cancel_);
            other.cancel_ = nullptr;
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
            cancel();
        }
    }
    bool pending() const { return cancel_ != nullptr; }
    /// Forgets the call without cancelling it, once it has run.
    void release() { cancel_ = nullptr; }

private:
    std::function<void()> cancel_;
};

class Delays {
public:
    virtual ~Delays() = default;
    /// Calls `fn` once, `ms` from now, never inside this call.
    virtual DelayHandle after(double ms, std::function<void()> fn) = 0;
};

}  // namespace host
