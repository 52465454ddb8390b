#pragma once
/// Watches sockets from a thread of its own while the app sleeps, and calls a wake function when one of them is
/// ready or a deadline has come, so that the loop leaves its sleep and polls. It never touches what the sockets
/// carry: the app's thread does all the reading and writing.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace runtime {

struct WatchedSocket {
    int fd = -1;
    bool read = false;
    bool write = false;

    bool operator==(const WatchedSocket&) const = default;
};

class SocketWatch {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    /// `wake` runs on the watching thread and must be safe to call from there.
    explicit SocketWatch(std::function<void()> wake);
    ~SocketWatch();
    SocketWatch(const SocketWatch&) = delete;
    SocketWatch& operator=(const SocketWatch&) = delete;

    /// Watches `sockets` until one is ready, or until `deadline`; then calls wake once and waits for the next
    /// `arm`. Arming with what is already watched changes nothing; arming with nothing stops watching.
    void arm(std::vector<WatchedSocket> sockets, std::optional<TimePoint> deadline);

private:
    void run();
    void interrupt();

    std::function<void()> wake_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<WatchedSocket> sockets_;
    std::optional<TimePoint> deadline_;
    bool armed_ = false;
    bool stopping_ = false;
    unsigned long generation_ = 0;
    int interruptFd_ = -1;
    std::thread thread_;
};

}  // namespace runtime
