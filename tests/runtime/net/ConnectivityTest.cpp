/*
 * Drives the connectivity monitor against a local HTTP server with a hand-moved clock and checks
 * when it probes and which changes it announces. The clock decides when a probe is due, while
 * network.poll() starts it and brings in its answer. The server answers on its own thread, so the
 * tests poll until an exchange is over before they look at the result.
 */
#include "runtime/net/Connectivity.h"

#include <gtest/gtest.h>

#include "LoopbackServer.h"
#include "runtime/net/Network.h"

namespace runtime {
namespace {

using testing::LoopbackServer;

class ConnectivityTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        (*server)->Get("/probe", [this](const httplib::Request&, httplib::Response& response) {
            ++probes;
            // A 204 counts as the service being there and a 503 as its being away, so a test
            // switches between them through failing.
            response.status = failing ? 503 : 204;
        });
        // One request a connection, so that stopping the server midway need not wait out a kept-alive one.
        (*server)->set_keep_alive_max_count(1);
        server->start();
    }

    Connectivity& monitor(std::string url)
    {
        ConnectivityOptions options;
        options.probeUrl = std::move(url);
        options.intervalMs = INTERVAL;
        made = make<Connectivity>(network, clock, options);
        made->listen<ConnectivityEvent>(ConnectivityEvent::TYPE, nullptr,
                                        [this](ConnectivityEvent& event) { heard.emplace_back(event.code()); });
        return *made;
    }

    /// Polls until the monitor has had `count` answers.
    void awaitProbes(int count)
    {
        ASSERT_TRUE(testing::pollUntil(network.http(), [&] {
            network.poll();
            // The probe is counted on the server's side before its reply has reached the client,
            // so the count alone is too early; the request must also have ended.
            return probes >= count && network.http().activeRequests() == 0;
        }));
        network.poll();
    }

    static constexpr double INTERVAL = 1000;
    // Optional so that a test can destroy the server midway and leave its address without a
    // listener.
    std::optional<LoopbackServer> server{std::in_place};
    Network network;
    ManualClock clock;
    Ref<Connectivity> made;
    std::vector<std::string> heard;
    // Written or read by the handler on the server's thread while the test's thread uses them too,
    // hence atomic.
    std::atomic<int> probes = 0;
    std::atomic<bool> failing = false;
};

TEST_F(ConnectivityTest, ProbesAtItsIntervalAndPostsEachChange)
{
    auto& connectivity = monitor(server->url("/probe"));
    network.poll();
    EXPECT_EQ(probes, 0);  // not before it starts
    connectivity.start();
    EXPECT_EQ(connectivity.availability(), Availability::Unknown);
    awaitProbes(1);
    EXPECT_TRUE(connectivity.available());
    // The manual clock has not moved yet, so the next probe is due one full interval from the
    // start.
    EXPECT_EQ(connectivity.nextDueMs(), INTERVAL);

    // Within the interval nothing is asked; after it, the same answer posts nothing.
    clock.advance(INTERVAL / 2);
    network.poll();
    EXPECT_EQ(probes, 1);
    // The two halves add up to 1000, exactly the interval, and that is enough for the second probe
    // to go out.
    clock.advance(INTERVAL / 2);
    awaitProbes(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"Service.available"}));

    failing = true;
    clock.advance(INTERVAL);
    awaitProbes(3);
    EXPECT_EQ(connectivity.availability(), Availability::Offline);

    failing = false;
    // The monitor is already offline from the 503. A probe that finds no server is a different
    // failure but the same state, so it must not add a third event.
    server.reset();
    clock.advance(INTERVAL);
    // awaitProbes() cannot serve here: with the server gone, nothing counts the probe any more.
    ASSERT_TRUE(testing::pollUntil(network.http(), [&] {
        network.poll();
        return heard.size() == 2 && network.http().activeRequests() == 0;
    }));
    EXPECT_EQ(heard, (std::vector<std::string>{"Service.available", "Service.unavailable"}));

    connectivity.stop();
    EXPECT_EQ(connectivity.nextDueMs(), std::nullopt);
}

TEST_F(ConnectivityTest, WithoutAnAddressItNeverAsksAndKeepsWhatItWasGiven)
{
    ConnectivityOptions options;
    options.initially = Availability::Offline;
    auto connectivity = make<Connectivity>(network, clock, options);
    connectivity->start();
    for (int i = 0; i < 5; ++i) {
        clock.advance(options.intervalMs);
        network.poll();
    }
    EXPECT_EQ(connectivity->availability(), Availability::Offline);
    // With no address to ask, start() leaves the monitor stopped: it opens no socket and gives the
    // network no due time to wake for.
    EXPECT_FALSE(connectivity->running());
    EXPECT_EQ(network.http().socketsOpened(), 0U);
    EXPECT_EQ(network.nextDueMs(), std::nullopt);
}

}  // namespace
}  // namespace runtime
