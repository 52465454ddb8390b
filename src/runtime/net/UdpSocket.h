#pragma once
/// A non-blocking IPv4 UDP socket: sends a datagram to an address and port at once, and hands each datagram that
/// arrives, with its sender, to a receiver when polled. Made through `Network::openUdp`, which polls it.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "runtime/net/Ipv4Address.h"
#include "runtime/net/Polled.h"

namespace runtime {

struct Datagram {
    std::vector<std::uint8_t> bytes;
    Ipv4Address from;
    std::uint16_t port = 0;
};

class UdpSocket : public Polled {
public:
    using Receiver = std::function<void(const Datagram&)>;

    /// Binds to `port` on every local address (0: any free port). Nothing when it cannot, with the reason in
    /// `error` when given.
    static std::shared_ptr<UdpSocket> open(std::uint16_t port = 0, std::string* error = nullptr);
    ~UdpSocket() override;
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;

    std::uint16_t localPort() const { return localPort_; }

    /// Sends one datagram. False, with the reason in `error`, when the machine refuses it.
    bool sendTo(const Ipv4Address& address, std::uint16_t port, std::span<const std::uint8_t> bytes,
                std::string* error = nullptr);
    void setReceiver(Receiver receiver) { receiver_ = std::move(receiver); }
    /// Stops receiving and frees the port; later sends fail.
    void close();

    /// Hands every datagram waiting to the receiver, in arrival order.
    void poll() override;
    int watchedSocket() const override { return fd_; }

    /// Only `open` makes sockets.
    class Key {
        friend class UdpSocket;
        Key() = default;
    };
    UdpSocket(Key, int fd, std::uint16_t localPort) : fd_(fd), localPort_(localPort) {}

private:
    int fd_ = -1;
    std::uint16_t localPort_ = 0;
    Receiver receiver_;
};

}  // namespace runtime
