/*
 * Runs an ImageQueue against an HTTP server on the loopback interface and a package folder on
 * disk, and checks callback order, failure texts and withdrawal. Each load gets a completion that
 * appends one line to a shared list, so the list shows which loads called back and in which order.
 * The tests turn the HTTP client and the file reader by hand, as an event loop would, until enough
 * lines have arrived or a deadline passes.
 */
#include "runtime/modules/ImageQueue.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace runtime {
namespace {

using namespace std::chrono_literals;

// Encodes a plain red picture and returns it as a string, the form both the server's reply body
// and the file stream take.
std::string pngOf(int width, int height)
{
    const auto bytes = encodePng(Image(width, height, Rgba{255, 0, 0, 255}));
    return {bytes.begin(), bytes.end()};
}

/// A loopback server with pictures of known sizes, one of them slow, and a package folder with two more.
struct ImageQueueFixture : ::testing::Test {
    httplib::Server server;
    std::thread serving;
    std::string base;
    std::atomic<int> inFlight{0};
    // High-water mark of inFlight. Both are atomic because the server may run its handlers on
    // several threads.
    std::atomic<int> mostInFlight{0};
    std::filesystem::path package =
        std::filesystem::temp_directory_path() / ("image-queue-test-" + std::to_string(getpid()));
    // Held by pointer so that TearDown can destroy the client before it stops the server. The
    // reference below must not be used after that.
    std::unique_ptr<HttpClient> client = std::make_unique<HttpClient>();
    HttpClient& http = *client;
    FileReader files;
    std::vector<std::string> heard;

    void SetUp() override
    {
        // The size is read from the path, so /10x20.png answers with a picture 10 wide and 20
        // high.
        server.Get(R"(/(\d+)x(\d+)\.png)", [this](const httplib::Request& request, httplib::Response& reply) {
            const int now = ++inFlight;
            // Raises the mark to `now` unless it is already as high. A failed exchange reloads
            // `most`, so the loop ends once this thread has stored its count or another has stored
            // one at least as large.
            for (int most = mostInFlight; now > most && !mostInFlight.compare_exchange_weak(most, now);) {
            }
            if (request.has_param("slow")) {
                std::this_thread::sleep_for(150ms);
            }
            reply.set_content(pngOf(std::stoi(request.matches[1]), std::stoi(request.matches[2])), "image/png");
            --inFlight;
        });
        server.Get("/broken.png", [](const httplib::Request&, httplib::Response& reply) {
            // The request succeeds and the body is no picture, so the failure comes from decoding
            // rather than from fetching.
            reply.set_content("not a picture", "image/png");
        });
        // The system picks a free port, and binding before the thread starts means `base` is
        // complete when SetUp returns.
        const int port = server.bind_to_any_port("127.0.0.1");
        base = "http://127.0.0.1:" + std::to_string(port);
        serving = std::thread([this] { server.listen_after_bind(); });
        std::filesystem::create_directories(package / "icons");
        // The temporary stream closes at the end of the statement, so the file is fully written
        // before a test loads it.
        std::ofstream(package / "icons/strip.png", std::ios::binary) << pngOf(6, 4);
    }

    void TearDown() override
    {
        // The client keeps its connections for reuse; the server would wait for them to time out.
        client.reset();
        // Stopping makes listen_after_bind return; without it the join would wait forever.
        server.stop();
        serving.join();
        std::filesystem::remove_all(package);
    }

    // Builds a completion that logs "name WxH" or "name failed: error". The name is captured by
    // value because the completion runs after this call has returned.
    ImageQueue::Completion record(const std::string& name)
    {
        return [this, name](Result<Ref<Picture>> picture) {
            heard.push_back(picture ? name + " " + std::to_string(picture.value()->pixelWidth()) + "x" +
                                          std::to_string(picture.value()->pixelHeight())
                                    : name + " failed: " + picture.error());
        };
    }

    /// Turns like the loop until `count` loads have called back, or two seconds have passed.
    void turnUntil(std::size_t count)
    {
        // The deadline turns a lost callback into a failed expectation instead of a test that
        // hangs.
        const auto giveUp = std::chrono::steady_clock::now() + 2s;
        while (heard.size() < count && std::chrono::steady_clock::now() < giveUp) {
            http.poll();
            files.deliver();
            std::this_thread::sleep_for(1ms);
        }
    }
};

TEST_F(ImageQueueFixture, LoadsCallBackInTheOrderAskedForWithAtMostNAtOnce)
{
    ImageQueue queue(http, files, PackagedFiles(package), 2);
    std::vector<ImageHandle> handles;
    handles.push_back(queue.load(base + "/10x20.png?slow=1", record("slow")));
    handles.push_back(queue.load(base + "/3x5.png", record("quick")));
    handles.push_back(queue.load("icons/strip.png", record("packaged")));
    handles.push_back(queue.load(base + "/7x7.png", record("last")));
    // Four loads with a limit of two: the first two are under way and the others wait.
    EXPECT_EQ(queue.loading(), 2u);
    EXPECT_TRUE(heard.empty());
    turnUntil(4);
    // The slow reply is held for 150 ms while the quick one can finish, yet its line still comes
    // first.
    EXPECT_EQ(heard, (std::vector<std::string>{"slow 10x20", "quick 3x5", "packaged 6x4", "last 7x7"}));
    // Counted in the server's handlers, so it shows both that requests overlapped and that a third
    // was not let in.
    EXPECT_EQ(mostInFlight, 2);
    EXPECT_EQ(queue.pending(), 0u);
}

TEST_F(ImageQueueFixture, FailuresNameTheirSourceAndKeepTheirPlace)
{
    ImageQueue queue(http, files, PackagedFiles(package));
    const auto a = queue.load("icons/missing.png", record("missing"));
    const auto b = queue.load(base + "/broken.png", record("broken"));
    // No route matches this path, so the server answers 404.
    const auto c = queue.load(base + "/nowhere.png", record("nowhere"));
    const auto d = queue.load("../outside.png", record("outside"));
    const auto e = queue.load(base + "/2x2.png", record("fine"));
    turnUntil(5);
    ASSERT_EQ(heard.size(), 5u);
    EXPECT_NE(heard[0].find("missing failed: cannot load picture icons/missing.png"), std::string::npos) << heard[0];
    EXPECT_NE(heard[1].find("broken failed: picture " + base + "/broken.png cannot be decoded"), std::string::npos)
        << heard[1];
    EXPECT_EQ(heard[2], "nowhere failed: cannot load picture " + base + "/nowhere.png: status 404");
    EXPECT_NE(heard[3].find("outside failed: cannot load picture ../outside.png"), std::string::npos) << heard[3];
    EXPECT_EQ(heard[4], "fine 2x2");
}

TEST_F(ImageQueueFixture, AWithdrawnLoadNeverCallsBackAndMakesRoom)
{
    // Held by pointer so that a completion further down can destroy the queue.
    auto queue = std::make_unique<ImageQueue>(http, files, PackagedFiles(package));
    auto first = queue->load(base + "/1x1.png?slow=1", record("first"));
    auto second = queue->load(base + "/2x2.png", record("second"));
    const auto third = queue->load("icons/strip.png", record("third"));
    // Two ways to withdraw a load: cancel its handle, or overwrite the handle with an empty one.
    first.cancel();
    second = {};
    EXPECT_FALSE(first.pending());
    EXPECT_TRUE(third.pending());
    EXPECT_EQ(queue->loading(), 1u);
    turnUntil(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"third 6x4"}));

    // A completion may take the queue with it, and what it still held never calls back.
    const auto fourth = queue->load(base + "/4x4.png", [&](Result<Ref<Picture>>) { queue.reset(); });
    const auto fifth = queue->load(base + "/5x5.png", record("fifth"));
    const auto giveUp = std::chrono::steady_clock::now() + 2s;
    // The queue is empty once the fourth load's completion has run. Both remaining loads go over
    // HTTP, so the file reader needs no turn here.
    while (queue && std::chrono::steady_clock::now() < giveUp) {
        http.poll();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_FALSE(queue);
    // The handle outlives its queue and must still answer.
    EXPECT_FALSE(fifth.pending());
    // Some twenty more milliseconds of polling give a late reply the chance to call back. The list
    // must still hold just the line of the third load.
    for (int turn = 0; turn < 20; ++turn) {
        http.poll();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(heard.size(), 1u);
}

}  // namespace
}  // namespace runtime
