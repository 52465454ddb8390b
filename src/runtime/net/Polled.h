#pragma once
/// Something of the network that the app's loop moves on once a frame, through `Network::poll`.

#include <optional>

namespace runtime {

class Polled {
public:
    virtual ~Polled() = default;

    /// Does what has become due, without blocking.
    virtual void poll() = 0;
    /// A socket to watch while the app sleeps, or -1.
    virtual int watchedSocket() const { return -1; }
    /// When, on the app's clock, it next wants a poll without any socket moving; nothing when it waits for none.
    virtual std::optional<double> nextDueMs() const { return std::nullopt; }
};

}  // namespace runtime
