/*
 * Checks the time packet on its own, then the client that asks a list of servers for the time over
 * real loopback sockets. A test sets `answer`, builds the client with makeClient and starts a
 * request; runUntil then polls the network and steps the scheduler, while the server's receiver
 * stores each request and calls `answer`. The client's two events end up in the counters
 * `received` and `timeouts`. Datagrams travel in real time but waits are measured on the
 * scheduler's clock, so long time-outs pass quickly.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "games/fernhollow/NetworkTimeClient.h"
#include "games/fernhollow/NtpPacket.h"
#include "runtime/net/Network.h"
#include "runtime/time/Scheduler.h"
#include "runtime/time/Timers.h"

namespace games::fernhollow {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr double NOW_UNIX = 1000.5;

/// A reply whose transmit time is `ntpSeconds` whole seconds.
Bytes replyAt(std::uint32_t ntpSeconds, std::size_t size = NtpPacket::SIZE)
{
    Bytes bytes(size, 0);
    // 0x24 is binary 00 100 100: leap indicator 0, version 4 and mode 4, a server's reply.
    bytes[0] = 0x24;
    // The seconds go in big-endian, highest byte at offset 40. A 47-byte reply still gets all four
    // of these bytes, so what sets it apart is its length and not a missing time.
    for (std::size_t i = 0; i < 4 && 40 + i < size; ++i) {
        bytes[40 + i] = static_cast<std::uint8_t>(ntpSeconds >> (8 * (3 - i)));
    }
    return bytes;
}

TEST(NtpPacket, TheRequestCarriesTheLocalClockAndAReplyGivesTheServersTime)
{
    NtpPacket request;
    const auto bytes = request.createNTPRequest(NOW_UNIX);
    // 0x1B is binary 00 011 011: version 3 and mode 3, a client's request.
    EXPECT_EQ(bytes[0], 0x1B);
    EXPECT_TRUE(std::all_of(bytes.begin() + 1, bytes.begin() + 40, [](std::uint8_t b) { return b == 0; }));
    // 1000 s after the Unix epoch is 2208989800 s after 1900, and the half second is the fraction's top bit.
    EXPECT_EQ((Bytes{bytes.begin() + 40, bytes.end()}), (Bytes{0x83, 0xAA, 0x82, 0x68, 0x80, 0, 0, 0}));
    // There is no server time to give until a reply has filled the packet.
    EXPECT_THROW(static_cast<void>(request.getLocalizedTimeserverDate()), std::logic_error);

    NtpPacket reply;
    // One byte short is refused and leaves the packet unpopulated, so the same object can still
    // take the full reply below.
    EXPECT_FALSE(reply.populateObjectFromBA(replyAt(2208988800U, 47)));
    EXPECT_FALSE(reply.populated());
    Bytes bytes48 = replyAt(2208988800U);
    bytes48[1] = 2;
    // The root delay is 16.16 fixed point in bytes 4 to 7: 0x00018000 / 65536 = 1.5.
    bytes48[4] = 0x00;
    bytes48[5] = 0x01;
    bytes48[6] = 0x80;
    const std::string id = "GPS";
    std::copy(id.begin(), id.end(), bytes48.begin() + 12);
    ASSERT_TRUE(reply.populateObjectFromBA(bytes48));
    EXPECT_EQ(reply.version, 4);
    EXPECT_EQ(reply.mode, 4);
    EXPECT_EQ(reply.stratum, 2);
    EXPECT_DOUBLE_EQ(reply.rootDelay, 1.5);
    // The identifier field is four bytes wide and its last one is zero here, so just the three
    // letters are compared.
    EXPECT_EQ(reply.referenceIdentifier.substr(0, 3), "GPS");
    // 2208988800 s after 1900 is the Unix epoch itself, hence 0.
    EXPECT_DOUBLE_EQ(reply.getLocalizedTimeserverDate(), 0);
    try {
        static_cast<void>(reply.createNTPRequest(NOW_UNIX));
        ADD_FAILURE() << "a populated packet made a request";
    } catch (const std::logic_error& refused) {
        EXPECT_STREQ(refused.what(), "You can only create a request before the object is populated");
    }
}

/// A client and a time server on loopback, moved a step at a time: the network polled, the clock advanced.
class TimeServers : public ::testing::Test {
protected:
    void SetUp() override
    {
        server = network.openUdp();
        ASSERT_TRUE(server);
        server->setReceiver([this](const runtime::Datagram& request) {
            // The request is stored before `answer` runs, so inside `answer` requests.size() is
            // this request's number, counted from 1.
            requests.push_back(request.bytes);
            if (answer) {
                answer(request);
            }
        });
    }

    // Call it after SetUp has opened the server, because the client is pointed at that socket's
    // port, and before starting a request, so that both listeners are in place.
    void makeClient(std::vector<std::string> servers, NetworkTimeClient::Lookup lookup = {})
    {
        client = runtime::make<NetworkTimeClient>(NetworkTimeClient::Setup{.network = network,
                                                                           .scheduler = scheduler,
                                                                           .unixSeconds = [] { return NOW_UNIX; },
                                                                           .servers = std::move(servers),
                                                                           .port = server->localPort(),
                                                                           .lookup = std::move(lookup)});
        client->listen(NetworkTimeClient::NTP_TIME_RECIEVED, nullptr, [this](runtime::Event&) { ++received; });
        client->listen(NetworkTimeClient::NTP_TIMEOUT, nullptr, [this](runtime::Event&) { ++timeouts; });
    }

    /// Polls and moves the clock until `done`, at most `ms` of game time.
    bool runUntil(const std::function<bool()>& done, double ms)
    {
        // Two limits apply: `ms` on the scheduler's clock and five real seconds, which stop a test
        // that makes no progress. Each turn sleeps 1 ms between two polls, giving loopback
        // datagrams time to arrive before the clock moves on by up to STEP_MS. A limit of 1000 ms
        // therefore takes four turns. A `done` that returns false simply lets the time pass.
        const double until = scheduler.nowMs() + ms;
        const auto realEnd = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done() && scheduler.nowMs() < until && std::chrono::steady_clock::now() < realEnd) {
            network.poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            network.poll();
            scheduler.advanceTo(std::min(until, scheduler.nowMs() + STEP_MS));
        }
        return done();
    }

    static constexpr double STEP_MS = 250;

    runtime::Network network;
    runtime::Scheduler scheduler;
    std::shared_ptr<runtime::UdpSocket> server;
    std::function<void(const runtime::Datagram&)> answer;
    std::vector<Bytes> requests;
    runtime::Ref<NetworkTimeClient> client;
    int received = 0;
    int timeouts = 0;
};

TEST_F(TimeServers, OnlyTheAskedServersFullReplyCounts)
{
    auto stranger = network.openUdp();
    ASSERT_TRUE(stranger);
    answer = [&](const runtime::Datagram& request) {
        // Another port of the same machine answers first, then the server with a short packet, then properly.
        stranger->sendTo(request.from, request.port, replyAt(2208988800U + 5000));
        server->sendTo(request.from, request.port, replyAt(2208988800U + 7000, 47));
        // The three replies carry different times, so the value the client ends with tells which
        // one it took.
        server->sendTo(request.from, request.port, replyAt(2208988800U + 9000));
    };
    makeClient({"127.0.0.1"});
    client->initiateUDPTimeRequest();
    ASSERT_TRUE(runUntil([&] { return received > 0; }, 1000));
    // The extra half second would let a second event show up in the counters.
    runUntil([] { return false; }, 500);
    EXPECT_EQ(received, 1);
    EXPECT_EQ(timeouts, 0);
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_EQ(requests[0].size(), NtpPacket::SIZE);
    EXPECT_EQ(requests[0][0], 0x1B);
    EXPECT_EQ(client->latestNTPTime(), 9000 * 1000.0);
    EXPECT_EQ(client->currentTSIndex(), 0U);
}

TEST_F(TimeServers, AReplyFromAnotherAddressThanTheOneAskedIsNoAnswer)
{
    runtime::Timers later(scheduler);
    std::vector<runtime::TimerHandle> pending;
    NetworkTimeClient::Lookup lookup = [&](const std::string& host, runtime::NameResolver::Callback done) {
        runtime::ResolveResult result;
        result.addresses.push_back(host == "far.test" ? runtime::Ipv4Address{{127, 0, 0, 2}}
                                                      : runtime::Ipv4Address::loopback());
        // The result is handed over by a zero-delay timer, so it comes when the scheduler advances
        // and not inside the lookup call.
        pending.push_back(later.after(0, [done, result] { done(result); }));
        return runtime::ResolveHandle();
    };
    answer = [&](const runtime::Datagram& request) {
        // The server listens on every loopback address but answers from 127.0.0.1 alone.
        server->sendTo(request.from, request.port, replyAt(2208988800U + 1000 * requests.size()));
    };
    makeClient({"far.test", "near.test"}, lookup);
    client->initiateUDPTimeRequest();
    ASSERT_TRUE(runUntil([&] { return requests.size() == 1; }, 1000));
    // Half a time-out is enough for the mismatched reply to arrive but too short for the client to
    // move on to the next server.
    runUntil([] { return false; }, NetworkTimeClient::TIMEOUT_MS / 2);
    EXPECT_EQ(received, 0) << "the reply to 127.0.0.2 came from 127.0.0.1";
    ASSERT_TRUE(runUntil([&] { return received > 0; }, NetworkTimeClient::TIMEOUT_MS));
    EXPECT_EQ(requests.size(), 2U) << "the silent first server gave way to the second after its time-out";
    EXPECT_EQ(client->latestNTPTime(), 2000 * 1000.0);
    // Giving up on one server tells nobody as long as a later one answers.
    EXPECT_EQ(timeouts, 0);
}

TEST_F(TimeServers, SilentServersEachWaitTenSecondsAndThenOneTimeoutIsTold)
{
    answer = [&](const runtime::Datagram& request) {
        // A short answer does not end the wait.
        server->sendTo(request.from, request.port, replyAt(2208988800U, 47));
    };
    makeClient(std::vector<std::string>(7, "127.0.0.1"));
    client->initiateUDPTimeRequest();
    ASSERT_TRUE(runUntil([&] { return requests.size() == 1; }, 1000));
    // The wait stops short of the time-out, so a second request here would mean that the short
    // reply had ended it.
    runUntil([&] { return requests.size() == 2; }, 9000);
    EXPECT_EQ(requests.size(), 1U);
    EXPECT_TRUE(runUntil([&] { return timeouts > 0; }, 7 * NetworkTimeClient::TIMEOUT_MS));
    EXPECT_EQ(requests.size(), 7U);
    // Seven full waits come to about 7 * TIMEOUT_MS; the bound of 6.5 leaves room for the clock's
    // steps yet fails if even one wait is skipped.
    EXPECT_GT(scheduler.nowMs(), 6.5 * NetworkTimeClient::TIMEOUT_MS);
    // Two more time-outs pass to show that the event is not repeated.
    runUntil([] { return false; }, NetworkTimeClient::TIMEOUT_MS * 2);
    EXPECT_EQ(timeouts, 1);
    EXPECT_EQ(received, 0);
}

TEST_F(TimeServers, AServerWhoseNameDoesNotResolveIsSkippedAtOnce)
{
    runtime::Timers later(scheduler);
    std::vector<runtime::TimerHandle> pending;
    NetworkTimeClient::Lookup lookup = [&](const std::string& host, runtime::NameResolver::Callback done) {
        runtime::ResolveResult result;
        if (host == "loopback.test") {
            result.addresses.push_back(runtime::Ipv4Address::loopback());
        } else {
            // A failed lookup carries an error and no addresses.
            result.error = "no such name";
        }
        pending.push_back(later.after(0, [done, result] { done(result); }));
        return runtime::ResolveHandle();
    };
    answer = [&](const runtime::Datagram& request) {
        server->sendTo(request.from, request.port, replyAt(2208988800U + 60));
    };
    makeClient({"nowhere.test", "loopback.test"}, lookup);
    client->initiateUDPTimeRequest();
    ASSERT_TRUE(runUntil([&] { return received > 0; }, NetworkTimeClient::TIMEOUT_MS));
    // Far less than one time-out has passed, so the unresolved name cost no waiting.
    EXPECT_LT(scheduler.nowMs(), NetworkTimeClient::TIMEOUT_MS / 2);
    EXPECT_EQ(client->latestNTPTime(), 60000.0);
    // The second entry of the list answered, yet the index reads 0 once the reply is in.
    EXPECT_EQ(client->currentTSIndex(), 0U);
}

}  // namespace
}  // namespace games::fernhollow
