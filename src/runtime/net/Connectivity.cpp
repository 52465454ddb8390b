/*
 * Probes a web address through the shared network and posts an event when the outcome differs from
 * the last one. `created` registers the object for polling, and `poll` sends a probe once it is
 * due. The answer sets the next due time and goes to `settle`. `probing_` keeps it to one probe at
 * a time.
 */
#include "runtime/net/Connectivity.h"

#include "runtime/events/Errors.h"
#include "runtime/net/Network.h"

namespace runtime {

namespace {
constexpr int FIRST_ERROR_STATUS = 400;
}

std::string_view ConnectivityEvent::code() const
{
    return availability == Availability::Online ? "Service.available" : "Service.unavailable";
}

Connectivity::Connectivity(Network& network, const Clock& clock, ConnectivityOptions options)
    : network_(network), clock_(clock), options_(std::move(options)), availability_(options_.initially)
{
}

void Connectivity::created()
{
    network_.attach(std::dynamic_pointer_cast<Polled>(self<Connectivity>()));
}

void Connectivity::start()
{
    if (running_ || options_.probeUrl.empty()) {
        return;
    }
    running_ = true;
    nextProbeMs_ = clock_.nowMs();
}

void Connectivity::stop()
{
    running_ = false;
    // The cancelled probe does not call back, so the last known availability stays.
    probing_.cancel();
}

std::optional<double> Connectivity::nextDueMs() const
{
    // While a probe is out there is no due time, as only its answer sets the next one.
    if (!running_ || probing_.pending()) {
        return std::nullopt;
    }
    return nextProbeMs_;
}

void Connectivity::poll()
{
    if (running_ && !probing_.pending() && clock_.nowMs() >= nextProbeMs_) {
        probe();
    }
}

void Connectivity::probe()
{
    HttpRequest request = HttpRequest::get(options_.probeUrl);
    request.timeoutMs = options_.probeTimeoutMs;
    request.maxBytes = HttpClientOptions::MEBIBYTE;
    probing_ = network_.http().send(std::move(request), [this](HttpResult& result) {
        // The interval runs from the answer, not from the sending: an answer at 1200 ms with an
        // interval of 30000 makes the next probe due at 31200.
        nextProbeMs_ = clock_.nowMs() + options_.intervalMs;
        const bool answered = result.ok() && result.response.status < FIRST_ERROR_STATUS;
        settle(answered ? Availability::Online : Availability::Offline);
    });
}

void Connectivity::settle(Availability now)
{
    // A first answer that matches the initial availability posts nothing; one that replaces
    // `Unknown` does.
    if (now == availability_) {
        return;
    }
    availability_ = now;
    ConnectivityEvent event(now);
    post(event);
}

}  // namespace runtime
