#pragma once
/// Everything of the network that the app's loop moves on: one web client, one name resolver, and the UDP sockets
/// and connectivity monitors made from it. The loop calls `poll` once a frame and hands in a wake function, so
/// that a sleeping app wakes when a socket moves or a lookup ends.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/net/HttpClient.h"
#include "runtime/net/NameResolver.h"
#include "runtime/net/SocketWatch.h"
#include "runtime/net/UdpSocket.h"

namespace runtime {

class Network {
public:
    explicit Network(HttpClientOptions options = {});
    ~Network();
    Network(const Network&) = delete;
    Network& operator=(const Network&) = delete;

    HttpClient& http() { return http_; }
    NameResolver& resolver() { return resolver_; }

    /// A UDP socket polled with the rest for as long as its owner keeps it.
    std::shared_ptr<UdpSocket> openUdp(std::uint16_t port = 0, std::string* error = nullptr);
    /// Polls `polled` with the rest for as long as it lives elsewhere (a connectivity monitor).
    void attach(const std::weak_ptr<Polled>& polled);

    void poll();
    /// Safe to call from any thread; set it before sending anything.
    void setWake(std::function<void()> wake);
    /// The earliest time, on the app's clock, at which something attached wants a poll of its own.
    std::optional<double> nextDueMs() const;

private:
    std::vector<std::shared_ptr<Polled>> live();
    void rearm();

    HttpClient http_;
    NameResolver resolver_;
    std::vector<std::weak_ptr<Polled>> attached_;
    std::unique_ptr<SocketWatch> watch_;
};

}  // namespace runtime
