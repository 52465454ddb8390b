/*
 * Drives HTTP, name lookups and attached sockets from one poll. Attached objects are held weakly
 * and drop out once their owners let go; live turns the rest into strong pointers for the length
 * of a pass. After attaching, polling or a change of wake, rearm gives the watch a fresh list of
 * sockets.
 */
#include "runtime/net/Network.h"

#include <algorithm>

namespace runtime {

Network::Network(HttpClientOptions options) : http_(std::move(options)) {}

Network::~Network() = default;

std::shared_ptr<UdpSocket> Network::openUdp(std::uint16_t port, std::string* error)
{
    auto socket = UdpSocket::open(port, error);
    if (socket) {
        attach(socket);
    }
    return socket;
}

void Network::attach(const std::weak_ptr<Polled>& polled)
{
    attached_.push_back(polled);
    rearm();
}

void Network::setWake(std::function<void()> wake)
{
    http_.setWake(wake);
    resolver_.setWake(wake);
    // The move comes last because http_ and resolver_ need wake first. An empty wake removes the
    // watch; a new watch has yet to be told of the sockets already attached, hence the rearm.
    watch_ = wake ? std::make_unique<SocketWatch>(std::move(wake)) : nullptr;
    rearm();
}

std::vector<std::shared_ptr<Polled>> Network::live()
{
    std::erase_if(attached_, [](const auto& weak) { return weak.expired(); });
    std::vector<std::shared_ptr<Polled>> strong;
    for (const auto& weak : attached_) {
        if (auto polled = weak.lock()) {
            strong.push_back(std::move(polled));
        }
    }
    return strong;
}

void Network::poll()
{
    http_.poll();
    resolver_.poll();
    // Held while they run, so that a receiver may drop its own socket.
    for (const auto& polled : live()) {
        // live returned a separate list, so attaching something here does not disturb the loop;
        // the newcomer is polled next time.
        polled->poll();
    }
    rearm();
}

std::optional<double> Network::nextDueMs() const
{
    std::optional<double> earliest;
    for (const auto& weak : attached_) {
        const auto polled = weak.lock();
        const auto due = polled ? polled->nextDueMs() : std::nullopt;
        // Due times of 40, none and 15 give 15; without any due time the result is empty.
        if (due && (!earliest || *due < *earliest)) {
            earliest = due;
        }
    }
    return earliest;
}

void Network::rearm()
{
    if (!watch_) {
        return;
    }
    std::vector<WatchedSocket> sockets;
    for (const auto& polled : live()) {
        if (polled->watchedSocket() >= 0) {
            sockets.push_back({polled->watchedSocket(), true, false});
        }
    }
    watch_->arm(std::move(sockets), std::nullopt);
}

}  // namespace runtime
