/*
 * Binds a non-blocking IPv4 socket, sends datagrams at once and drains arrivals in poll. A
 * descriptor of -1 marks the closed state: close sets it, sendTo and poll test it, and the
 * destructor goes through close too, so the descriptor is released once. Failures come back as
 * false or null, with a text only when the caller passed an error string.
 */
#include "runtime/net/UdpSocket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "runtime/events/Errors.h"

namespace runtime {

namespace {

/// The largest datagram IPv4 carries.
constexpr std::size_t MAX_DATAGRAM = 65'535;
/// So that a flood cannot hold up the frame; the rest wait for the next poll.
constexpr int MAX_DATAGRAMS_PER_POLL = 64;

std::string systemError(const char* what)
{
    // Reads errno, so call it before anything else that may change errno.
    return std::string(what) + ": " + std::strerror(errno);
}

}  // namespace

std::shared_ptr<UdpSocket> UdpSocket::open(std::uint16_t port, std::string* error)
{
    const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        if (error) {
            *error = systemError("socket");
        }
        return nullptr;
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    address.sin_port = htons(port);
    socklen_t length = sizeof address;
    // With port 0 the system picks a port during bind; getsockname then overwrites address with
    // the real one, which localPort reports.
    if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        // The message is built before ::close, which could overwrite errno.
        if (error) {
            *error = systemError("bind");
        }
        ::close(fd);
        return nullptr;
    }
    return std::make_shared<UdpSocket>(Key{}, fd, ntohs(address.sin_port));
}

UdpSocket::~UdpSocket()
{
    close();
}

void UdpSocket::close()
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

bool UdpSocket::sendTo(const Ipv4Address& address, std::uint16_t port, std::span<const std::uint8_t> bytes,
                       std::string* error)
{
    if (fd_ < 0) {
        if (error) {
            *error = "the socket is closed";
        }
        return false;
    }
    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_addr.s_addr = address.networkOrder();
    target.sin_port = htons(port);
    const auto sent = sendto(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL, reinterpret_cast<const sockaddr*>(&target),
                             sizeof target);
    if (sent != static_cast<ssize_t>(bytes.size())) {
        if (error) {
            *error = sent < 0 ? systemError("sendto") : std::string("the datagram was cut short");
        }
        return false;
    }
    return true;
}

void UdpSocket::poll()
{
    std::vector<std::uint8_t> buffer(MAX_DATAGRAM);
    // The descriptor is tested again on each round because a receiver may have closed the socket
    // during the previous one.
    for (int i = 0; i < MAX_DATAGRAMS_PER_POLL && fd_ >= 0; ++i) {
        sockaddr_in sender{};
        socklen_t length = sizeof sender;
        const auto got = recvfrom(fd_, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&sender), &length);
        // Usually just an empty queue, as the socket never blocks. A result of 0 is a valid empty
        // datagram and is delivered.
        if (got < 0) {
            return;
        }
        Datagram datagram{{buffer.begin(), buffer.begin() + got},
                          Ipv4Address::fromNetworkOrder(sender.sin_addr.s_addr),
                          ntohs(sender.sin_port)};
        // Without a receiver the datagram has still been taken off the queue, and is dropped.
        if (receiver_) {
            // The receiver may close this socket or replace itself; the network holds the socket while it polls.
            const Receiver receiver = receiver_;
            guarded("datagram receiver", [&] { receiver(datagram); });
        }
    }
}

}  // namespace runtime
