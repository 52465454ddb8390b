#pragma once
/// Asks internet time servers for the time, one at a time in a fixed order: each server's name is looked up, one
/// request goes to its last IPv4 address, and the first 48-byte reply from that very address and port gives the
/// time. A server whose name does not resolve is skipped at once; one that stays silent for ten seconds gives way
/// to the next. It posts "ntp_time_recieved" with the time in `latestNTPTime`, or "ntp_timeout" when every server
/// has failed or a request could not be sent.
///
/// Nothing in Fernhollow asks it for the time yet; it is kept ready for the game that will.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/events/Object.h"
#include "runtime/net/NameResolver.h"
#include "runtime/net/UdpSocket.h"
#include "runtime/time/TimerHandle.h"

namespace runtime {
class Network;
class Scheduler;
class Timers;
}  // namespace runtime

namespace games::fernhollow {

class NetworkTimeClient : public runtime::Object {
public:
    static constexpr std::string_view NTP_TIME_RECIEVED = "ntp_time_recieved";
    static constexpr std::string_view NTP_TIMEOUT = "ntp_timeout";
    static constexpr std::uint16_t PORT = 123;
    static constexpr double TIMEOUT_MS = 10000;

    /// Looks a name up; the answer comes later, never inside the call.
    using Lookup = std::function<runtime::ResolveHandle(const std::string& host, runtime::NameResolver::Callback)>;

    struct Setup {
        runtime::Network& network;
        runtime::Scheduler& scheduler;
        /// The local clock, in seconds since the Unix epoch.
        std::function<double()> unixSeconds;
        std::vector<std::string> servers = publicServers();
        std::uint16_t port = PORT;
        /// The network's resolver unless given.
        Lookup lookup;
    };

    /// Seven public servers that answer the protocol.
    static std::vector<std::string> publicServers();

    /// Opens the socket on any free local port and listens on it. Made with `runtime::make`.
    explicit NetworkTimeClient(Setup setup);
    ~NetworkTimeClient() override;

    /// Starts a query with the first server.
    void initiateUDPTimeRequest();
    /// Stops the time-out, closes the socket and drops the lookup.
    void destroyInternals();

    /// The last time received, in milliseconds since the Unix epoch.
    std::optional<double> latestNTPTime() const { return latest_; }
    std::size_t currentTSIndex() const { return index_; }

private:
    void ensureSocket();
    void queryCurrent();
    void nextServer();
    void resolved(const runtime::ResolveResult& result);
    void received(const runtime::Datagram& datagram);
    void fail();

    Setup setup_;
    std::unique_ptr<runtime::Timers> timers_;
    std::shared_ptr<runtime::UdpSocket> socket_;
    runtime::ResolveHandle lookup_;
    runtime::TimerHandle timeout_;
    /// The address and port of the request in flight; replies from anywhere else are not answers.
    std::optional<runtime::Ipv4Address> asked_;
    std::size_t index_ = 0;
    std::optional<double> latest_;
};

}  // namespace games::fernhollow
