#include "runtime/net/SocketWatch.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

namespace runtime {

namespace {

/// The longest single sleep: a deadline further off wakes the app early, and it polls and sleeps again.
constexpr std::int64_t MAX_SLEEP_MS = 60'000;

/// Milliseconds for poll(2) until `deadline`, rounded up so that waking never comes early; -1 waits for ever.
int pollTimeout(const std::optional<SocketWatch::TimePoint>& deadline)
{
    if (!deadline) {
        return -1;
    }
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - std::chrono::steady_clock::now());
    return static_cast<int>(std::clamp<std::int64_t>(left.count(), 0, MAX_SLEEP_MS));
}

}  // namespace

SocketWatch::SocketWatch(std::function<void()> wake) : wake_(std::move(wake))
{
    interruptFd_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
}

SocketWatch::~SocketWatch()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    interrupt();
    if (thread_.joinable()) {
        thread_.join();
    }
    if (interruptFd_ >= 0) {
        close(interruptFd_);
    }
}

void SocketWatch::arm(std::vector<WatchedSocket> sockets, std::optional<TimePoint> deadline)
{
    const bool nothing = sockets.empty() && !deadline;
    {
        const std::lock_guard lock(mutex_);
        if (armed_ && sockets == sockets_ && deadline == deadline_) {
            return;
        }
        if (!armed_ && nothing) {
            return;
        }
        sockets_ = std::move(sockets);
        deadline_ = deadline;
        armed_ = !nothing;
        ++generation_;
        // The thread starts with the first real watch, so an app that never goes online runs none.
        if (!thread_.joinable() && armed_ && interruptFd_ >= 0) {
            thread_ = std::thread([this] { run(); });
        }
    }
    changed_.notify_all();
    interrupt();
}

void SocketWatch::interrupt()
{
    if (interruptFd_ >= 0) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto written = write(interruptFd_, &one, sizeof one);
    }
}

void SocketWatch::run()
{
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        changed_.wait(lock, [this] { return stopping_ || armed_; });
        if (stopping_) {
            break;
        }
        const unsigned long generation = generation_;
        std::vector<pollfd> fds;
        fds.push_back({interruptFd_, POLLIN, 0});
        for (const auto& socket : sockets_) {
            const short events = static_cast<short>((socket.read ? POLLIN : 0) | (socket.write ? POLLOUT : 0));
            fds.push_back({socket.fd, events, 0});
        }
        const int timeout = pollTimeout(deadline_);
        lock.unlock();
        const int ready = ::poll(fds.data(), fds.size(), timeout);
        bool interrupted = false;
        if (ready > 0 && (fds.front().revents & POLLIN) != 0) {
            std::uint64_t count = 0;
            [[maybe_unused]] const auto got = read(interruptFd_, &count, sizeof count);
            interrupted = true;
        }
        lock.lock();
        if (stopping_) {
            break;
        }
        // A new arm while we slept: watch that instead; what we watched is no longer wanted.
        if (interrupted || generation != generation_) {
            continue;
        }
        armed_ = false;
        lock.unlock();
        wake_();
        lock.lock();
    }
}

}  // namespace runtime
