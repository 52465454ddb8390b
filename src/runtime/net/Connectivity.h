#pragma once
/// Tells whether the internet can be reached, by asking a given web address at an interval, and posts a status
/// event whenever the answer changes. Without an address it never asks and keeps the availability it was given.

#include <memory>
#include <string>
#include <string_view>

#include "runtime/events/Object.h"
#include "runtime/net/HttpHandle.h"
#include "runtime/net/Polled.h"
#include "runtime/time/Clock.h"

namespace runtime {

class Network;

enum class Availability { Unknown, Online, Offline };

struct ConnectivityOptions {
    /// The page to ask; any answer with a status below 400 counts as online.
    std::string probeUrl;
    double intervalMs = 30'000;
    int probeTimeoutMs = 10'000;
    /// What `availability` says before the first answer, and always when there is no address.
    Availability initially = Availability::Unknown;
};

/// Posted on the monitor at each change.
class ConnectivityEvent : public Event {
public:
    static constexpr std::string_view TYPE = "status";

    explicit ConnectivityEvent(Availability now) : Event(std::string(TYPE)), availability(now) {}
    /// "Service.available" or "Service.unavailable", the words a status listener looks for.
    std::string_view code() const;

    Availability availability;
};

class Connectivity : public Object, public Polled {
public:
    /// Made with `make`, which attaches it to `network` for polling.
    Connectivity(Network& network, const Clock& clock, ConnectivityOptions options);

    /// Asks at the next poll, then at each interval after an answer. Starting twice changes nothing.
    void start();
    /// Stops asking; a question on its way is forgotten.
    void stop();
    bool running() const { return running_; }

    Availability availability() const { return availability_; }
    bool available() const { return availability_ == Availability::Online; }

    void poll() override;
    std::optional<double> nextDueMs() const override;

protected:
    void created() override;

private:
    void probe();
    void settle(Availability now);

    Network& network_;
    const Clock& clock_;
    ConnectivityOptions options_;
    Availability availability_;
    bool running_ = false;
    double nextProbeMs_ = 0;
    HttpHandle probing_;
};

}  // namespace runtime
