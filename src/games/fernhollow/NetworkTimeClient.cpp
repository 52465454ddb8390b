/*
 * Runs one query as a chain of callbacks: a lookup leads to `resolved`, which sends the request
 * and starts the wait, and `received` ends the query with a time. A failed lookup, silence or an
 * unusable reply moves `index_` on through `nextServer`. `asked_` is set only while a reply is
 * awaited, so packets that arrive outside a wait are dropped.
 */
#include "games/fernhollow/NetworkTimeClient.h"

#include "games/fernhollow/NtpPacket.h"
#include "runtime/net/Network.h"
#include "runtime/time/Timers.h"

namespace games::fernhollow {

std::vector<std::string> NetworkTimeClient::publicServers()
{
    return {"0.pool.ntp.org", "1.pool.ntp.org",      "2.pool.ntp.org", "3.pool.ntp.org",
            "time.nist.gov",  "time.cloudflare.com", "time.google.com"};
}

NetworkTimeClient::NetworkTimeClient(Setup setup)
    : setup_(std::move(setup)), timers_(std::make_unique<runtime::Timers>(setup_.scheduler))
{
    if (!setup_.lookup) {
        // The default lookup keeps a reference to the resolver, so the network must outlive this
        // client.
        runtime::NameResolver& resolver = setup_.network.resolver();
        setup_.lookup = [&resolver](const std::string& host, runtime::NameResolver::Callback done) {
            return resolver.resolve(host, std::move(done));
        };
    }
    ensureSocket();
}

NetworkTimeClient::~NetworkTimeClient()
{
    destroyInternals();
}

void NetworkTimeClient::ensureSocket()
{
    if (socket_) {
        return;
    }
    socket_ = setup_.network.openUdp(0);
    if (socket_) {
        socket_->setReceiver([this](const runtime::Datagram& datagram) { received(datagram); });
    }
}

void NetworkTimeClient::destroyInternals()
{
    timeout_.cancel();
    lookup_.cancel();
    asked_.reset();
    // The receiver captures `this`, so it is detached before the socket, whose ownership is
    // shared, is let go.
    if (socket_) {
        socket_->setReceiver(nullptr);
        socket_->close();
        socket_.reset();
    }
}

void NetworkTimeClient::initiateUDPTimeRequest()
{
    index_ = 0;
    ensureSocket();
    queryCurrent();
}

void NetworkTimeClient::queryCurrent()
{
    timeout_.cancel();
    lookup_.cancel();
    asked_.reset();
    // With the seven default servers, a failure at index 6 makes it 7 and ends the query; an empty
    // list ends it at once.
    if (index_ >= setup_.servers.size()) {
        post(NTP_TIMEOUT);
        return;
    }
    lookup_ = setup_.lookup(setup_.servers[index_], [this](const runtime::ResolveResult& result) { resolved(result); });
}

void NetworkTimeClient::nextServer()
{
    ++index_;
    queryCurrent();
}

void NetworkTimeClient::resolved(const runtime::ResolveResult& result)
{
    if (!result.ok()) {
        nextServer();
        return;
    }
    const runtime::Ipv4Address address = result.addresses.back();
    const auto request = NtpPacket().createNTPRequest(setup_.unixSeconds());
    if (!socket_ || !socket_->sendTo(address, setup_.port, request)) {
        fail();
        return;
    }
    asked_ = address;
    // The ten seconds start after sending, so a slow lookup does not use them up.
    timeout_ = timers_->after(TIMEOUT_MS, [this] { nextServer(); });
}

void NetworkTimeClient::received(const runtime::Datagram& datagram)
{
    if (!asked_ || datagram.from != *asked_ || datagram.port != setup_.port) {
        return;
    }
    if (datagram.bytes.size() != NtpPacket::SIZE) {
        // Not a reply of the protocol: the wait goes on.
        return;
    }
    NtpPacket reply;
    // A reply without a transmit time tells no time.
    if (!reply.populateObjectFromBA(datagram.bytes) || reply.transmitTimestamp == 0) {
        nextServer();
        return;
    }
    // The wait is closed and the index reset before the post, so a listener may start a new query
    // from its handler.
    timeout_.cancel();
    asked_.reset();
    latest_ = reply.getLocalizedTimeserverDate();
    index_ = 0;
    post(NTP_TIME_RECIEVED);
}

void NetworkTimeClient::fail()
{
    timeout_.cancel();
    asked_.reset();
    post(NTP_TIMEOUT);
}

}  // namespace games::fernhollow
