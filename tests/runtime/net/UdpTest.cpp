#include "runtime/net/Network.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace runtime {
namespace {

using namespace std::chrono_literals;

bool pollNetworkUntil(Network& network, const std::function<bool()>& done)
{
    const auto end = std::chrono::steady_clock::now() + 5s;
    while (!done() && std::chrono::steady_clock::now() < end) {
        network.poll();
        std::this_thread::sleep_for(1ms);
    }
    return done();
}

TEST(UdpSocket, DeliversDatagramsWithTheirSenderOnlyWhenPolled)
{
    Network network;
    std::string error;
    auto client = network.openUdp(0, &error);
    auto server = network.openUdp(0, &error);
    ASSERT_TRUE(client && server) << error;
    EXPECT_NE(client->localPort(), 0);

    std::vector<Datagram> arrived;
    server->setReceiver([&](const Datagram& datagram) {
        arrived.push_back(datagram);
        // Answers the sender where it came from, as a time server does.
        const std::vector<std::uint8_t> reply(48, 0x1C);
        server->sendTo(datagram.from, datagram.port, reply);
    });
    std::vector<std::size_t> replies;
    client->setReceiver([&](const Datagram& datagram) { replies.push_back(datagram.bytes.size()); });

    const std::vector<std::uint8_t> first = {0x1B, 0, 0, 0};
    const std::vector<std::uint8_t> second(47, 7);
    ASSERT_TRUE(client->sendTo(Ipv4Address::loopback(), server->localPort(), first, &error)) << error;
    ASSERT_TRUE(client->sendTo(Ipv4Address::loopback(), server->localPort(), second, &error)) << error;
    std::this_thread::sleep_for(20ms);
    EXPECT_TRUE(arrived.empty());
    ASSERT_TRUE(pollNetworkUntil(network, [&] { return replies.size() == 2; }));
    ASSERT_EQ(arrived.size(), 2U);
    EXPECT_EQ(arrived[0].bytes, first);
    EXPECT_EQ(arrived[1].bytes, second);
    EXPECT_EQ(arrived[0].from, Ipv4Address::loopback());
    EXPECT_EQ(arrived[0].port, client->localPort());
    EXPECT_EQ(replies, (std::vector<std::size_t>{48, 48}));

    client->close();
    EXPECT_FALSE(client->sendTo(Ipv4Address::loopback(), server->localPort(), first, &error));
    EXPECT_FALSE(error.empty());
}

TEST(UdpSocket, ADroppedSocketIsNoLongerPolledAndItsPortIsFree)
{
    Network network;
    auto socket = network.openUdp();
    ASSERT_TRUE(socket);
    const auto port = socket->localPort();
    std::weak_ptr<UdpSocket> weak = socket;
    socket.reset();
    network.poll();
    EXPECT_TRUE(weak.expired());
    EXPECT_TRUE(network.openUdp(port));
}

TEST(Ipv4Address, ParsesAndWritesTheDottedForm)
{
    EXPECT_EQ(Ipv4Address::parse("192.0.2.1"), (Ipv4Address{{192, 0, 2, 1}}));
    EXPECT_EQ(Ipv4Address::parse("192.0.2.1")->toString(), "192.0.2.1");
    EXPECT_EQ(Ipv4Address::parse("192.0.2"), std::nullopt);
    EXPECT_EQ(Ipv4Address::parse("::1"), std::nullopt);
    EXPECT_EQ(Ipv4Address::fromNetworkOrder(Ipv4Address::loopback().networkOrder()), Ipv4Address::loopback());
}

TEST(NameResolver, AnswersFromALaterPollAndNeverAfterACancel)
{
    NameResolver resolver;
    std::atomic<int> wakes = 0;
    resolver.setWake([&wakes] { ++wakes; });
    std::vector<ResolveResult> results;
    const auto keep = [&results](const ResolveResult& result) { results.push_back(result); };
    auto local = resolver.resolve("localhost", keep);
    auto numeric = resolver.resolve("192.0.2.7", keep);
    auto nameless = resolver.resolve("", keep);
    auto cancelled = resolver.resolve("localhost", [](const ResolveResult&) { FAIL() << "cancelled lookup answered"; });
    cancelled.cancel();
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(local.pending());

    const auto end = std::chrono::steady_clock::now() + 5s;
    while (results.size() < 3 && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(1ms);
        resolver.poll();
    }
    ASSERT_EQ(results.size(), 3U);
    EXPECT_GE(wakes.load(), 3);
    EXPECT_EQ(resolver.pendingLookups(), 0U);
    int resolved = 0;
    for (const auto& result : results) {
        if (!result.ok()) {
            EXPECT_FALSE(result.error.empty());
            continue;
        }
        ++resolved;
        const auto& last = result.addresses.back();
        EXPECT_TRUE(last == Ipv4Address::loopback() || last == (Ipv4Address{{192, 0, 2, 7}})) << last.toString();
    }
    EXPECT_EQ(resolved, 2);
}

TEST(NameResolver, ADottedAddressIsAnsweredAtTheNextPollWhateverTheMachinesLoad)
{
    NameResolver resolver;
    std::vector<ResolveResult> results;
    auto numeric =
        resolver.resolve("192.0.2.7", [&results](const ResolveResult& result) { results.push_back(result); });
    EXPECT_TRUE(results.empty()) << "answered before a poll";
    resolver.poll();
    ASSERT_EQ(results.size(), 1U);
    ASSERT_TRUE(results[0].ok());
    EXPECT_EQ(results[0].addresses, (std::vector<Ipv4Address>{{{192, 0, 2, 7}}}));
    EXPECT_FALSE(numeric.pending());
}

}  // namespace
}  // namespace runtime
