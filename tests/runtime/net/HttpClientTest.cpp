/*
 * Exercises the HTTP client against servers on the local machine: replies, refusals, failures,
 * cancelling, progress and waking. A request is sent with a callback and moves on while the client
 * is polled, and its result arrives from poll(), not from inside send(). Exchange wraps that round
 * trip and keeps each callback's result, so that tests can check for exactly one. The fixture's
 * routes cover plain, slow, large, chunked and redirecting replies, and their sizes and delays are
 * matched to the limits the tests set.
 */
#include "runtime/net/HttpClient.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "LoopbackServer.h"

namespace runtime {
namespace {

using testing::LoopbackServer;
using testing::pollUntil;
using testing::RawServer;
using namespace std::chrono_literals;

/// Bytes that do not compress, so that what travels is what arrives.
std::string noise(std::size_t size)
{
    std::string bytes(size, '\0');
    // The fixed seed makes each call give the same bytes for a size.
    std::uint32_t state = 12345;
    for (auto& byte : bytes) {
        // Unsigned arithmetic wraps modulo 2^32, as this generator needs. The top byte is taken
        // because the low bits of such a generator repeat after short cycles.
        state = state * 1664525U + 1013904223U;
        byte = static_cast<char>(state >> 24);
    }
    return bytes;
}

/// Sends one request and polls until it has called back; counts the callbacks.
struct Exchange {
    // A vector instead of a single result, so that a second callback shows up as a second entry.
    std::vector<HttpResult> results;
    // Holding the handle keeps the request going: letting go of a handle cancels its request, as
    // ACancelledRequestNeverCallsBack shows.
    HttpHandle handle;

    Exchange(HttpClient& client, HttpRequest request)
    {
        // The callback keeps a pointer to this object, so an Exchange must stay where it was made
        // while its request is pending.
        handle = client.send(std::move(request), [this](HttpResult& result) { results.push_back(result); });
    }
    const HttpResult& await(HttpClient& client)
    {
        EXPECT_TRUE(pollUntil(client, [this] { return !results.empty(); }));
        if (results.empty()) {
            // After a time-out the failed check is already recorded; an empty result is added so
            // that the returned reference has something to refer to.
            results.emplace_back();
        }
        return results.front();
    }
};

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        server->Get("/hello", [](const httplib::Request& request, httplib::Response& response) {
            response.set_header("X-Greeting", "hi there");
            response.set_content("hello " + request.get_header_value("X-Who"), "text/plain");
        });
        server->Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(request.get_header_value("Content-Type") + "|" + request.body, "text/plain");
        });
        server->Get("/missing", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
            response.set_content("no such page", "text/plain");
        });
        server->Get("/slow", [](const httplib::Request&, httplib::Response& response) {
            // The delay lies between two other numbers: longer than the 100 ms limit of the
            // time-out case, shorter than the 400 ms that the cancel test waits for stray replies.
            std::this_thread::sleep_for(300ms);
            response.set_content("late", "text/plain");
        });
        server->Get("/big", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(noise(BIG), "application/octet-stream");
        });
        server->Get("/streamed", [](const httplib::Request&, httplib::Response& response) {
            // Chunked replies announce no length, so a size limit can only be noticed while the
            // bytes come in. In all it would send 100 * 1000 = 100,000 bytes.
            response.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
                const std::string piece(1000, 'y');
                for (int i = 0; i < 100; ++i) {
                    // A failed write means the client has gone, as it does once its limit is
                    // passed; giving up ends the handler early.
                    if (!sink.write(piece.data(), piece.size())) {
                        return false;
                    }
                }
                sink.done();
                return true;
            });
        });
        server->Get("/loop",
                    [](const httplib::Request&, httplib::Response& response) { response.set_redirect("/loop"); });
        server->Get(R"(/hop/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
            // The number in the path is how many redirects are still to come: /hop/3 goes through
            // 2 and 1 to 0, where the text is.
            const int left = std::stoi(request.matches[1]);
            if (left == 0) {
                response.set_content("landed", "text/plain");
            } else {
                response.set_redirect("/hop/" + std::to_string(left - 1));
            }
        });
        // The routes are all in place before the server starts to take requests on another thread.
        server.start();
    }

    static constexpr std::size_t BIG = 200'000;
    // Declared before the client, so it is destroyed after it: the client closes its transfers
    // while the server still exists.
    LoopbackServer server;
    HttpClient client;
};

TEST_F(HttpClientTest, GetGivesStatusHeadersAndBodyExactlyOnceAndNeverInsideSend)
{
    Exchange exchange(client, HttpRequest::get(server.url("/hello")).header("X-Who", "world"));
    // Even a quick local reply must wait for a poll, so that callers never see their callback run
    // before send() has returned.
    EXPECT_TRUE(exchange.results.empty());
    EXPECT_TRUE(exchange.handle.pending());
    const auto& result = exchange.await(client);
    ASSERT_TRUE(result.ok()) << result.reason;
    EXPECT_EQ(result.response.status, 200);
    EXPECT_EQ(result.response.body, "hello world");
    // Header names are looked up without regard to case: the server sent X-Greeting.
    EXPECT_EQ(result.response.header("x-greeting"), "hi there");
    EXPECT_FALSE(exchange.handle.pending());
    for (int i = 0; i < 5; ++i) {
        // Further polls after the end must not deliver the result again.
        client.poll();
    }
    EXPECT_EQ(exchange.results.size(), 1U);
    EXPECT_EQ(client.activeRequests(), 0U);
}

TEST_F(HttpClientTest, PostsFormFieldsInTheirOrderAndRawBodiesWithTheirType)
{
    std::vector<HttpMethod> wentOut;
    client.setRequestObserver([&wentOut](HttpMethod method, const std::string&) { wentOut.push_back(method); });
    struct Case {
        HttpRequest request;
        std::string echoed;
    };
    // The form keeps b before a, as given, and escapes its values: the & in "2&3" becomes %26, so
    // it cannot be taken for a field separator, and a blank becomes %20, not a plus sign.
    const std::vector<Case> cases = {
        {HttpRequest::postForm(server.url("/echo"), {{"b", "2&3"}, {"a", "x y"}}),
         "application/x-www-form-urlencoded|b=2%263&a=x%20y"},
        {HttpRequest::post(server.url("/echo"), R"({"k":1})", "application/json"), R"(application/json|{"k":1})"},
        // A body without a type goes as a form, as the device store's pushes expect.
        {HttpRequest::post(server.url("/echo"), "[1,2]"), "application/x-www-form-urlencoded|[1,2]"},
    };
    for (const auto& item : cases) {
        Exchange exchange(client, item.request);
        const auto& result = exchange.await(client);
        EXPECT_TRUE(result.ok()) << result.reason;
        EXPECT_EQ(result.response.body, item.echoed);
    }
    EXPECT_EQ(wentOut, std::vector<HttpMethod>(cases.size(), HttpMethod::Post));
}

TEST_F(HttpClientTest, RefusesUnfitRequestsAndOfflineServicesWithoutOpeningASocket)
{
    std::vector<std::string> wentOut;
    client.setRequestObserver([&wentOut](HttpMethod, const std::string& url) { wentOut.push_back(url); });
    struct Case {
        HttpRequest request;
        HttpFailure failure;
    };
    // An empty or host-less address counts as a service that is offline, not as a mistake. Line
    // breaks in a header value or content type would start a header of their own, so they are bad
    // requests, as are a blank in a header name and the file scheme.
    const std::vector<Case> cases = {
        {HttpRequest::get(""), HttpFailure::Offline},
        {HttpRequest::get("/api/logStat?stat=1"), HttpFailure::Offline},
        {HttpRequest::get(server.url("/hello")).header("X-Who", "a\r\nX-Evil: 1"), HttpFailure::BadRequest},
        {HttpRequest::get(server.url("/hello")).header("X-Who", "a\nb"), HttpFailure::BadRequest},
        {HttpRequest::get(server.url("/hello")).header("Bad Name", "a"), HttpFailure::BadRequest},
        {HttpRequest::post(server.url("/echo"), "x", "text/plain\r\nX-Evil: 1"), HttpFailure::BadRequest},
        {HttpRequest::get("file:///etc/passwd"), HttpFailure::BadRequest},
    };
    for (const auto& item : cases) {
        Exchange exchange(client, item.request);
        EXPECT_TRUE(exchange.results.empty()) << "failed inside send: " << item.request.url;
        // One poll is enough, since these requests are settled without any transfer.
        client.poll();
        ASSERT_EQ(exchange.results.size(), 1U) << item.request.url;
        EXPECT_EQ(exchange.results[0].failure, item.failure) << item.request.url;
        EXPECT_FALSE(exchange.results[0].reason.empty());
    }
    EXPECT_EQ(client.socketsOpened(), 0U);
    // The observer hears of requests that go out, so refused ones must not appear there.
    EXPECT_TRUE(wentOut.empty());
}

TEST_F(HttpClientTest, ServesPackagedFilesAtTheNextPollWithoutTheNetwork)
{
    std::vector<std::string> asked;
    // The reader gets the path without its leading slash, and answers nullopt for a file it does
    // not have.
    client.setPackageReader([&asked](const std::string& path) -> std::optional<std::string> {
        asked.push_back(path);
        if (path == "pages/more.html") {
            return "<p>more</p>";
        }
        return std::nullopt;
    });
    struct Case {
        std::string url;
        HttpFailure failure;
    };
    const std::vector<Case> cases = {
        {"package:///pages/more.html", HttpFailure::None},
        {"package:///pages/none.html", HttpFailure::Network},
        {"package:///pages/../../etc/passwd", HttpFailure::BadRequest},
    };
    HttpRequest small = HttpRequest::get("package:///pages/more.html");
    // The page has 11 bytes, so a limit of 4 must refuse it: size limits hold for packaged files
    // as well.
    small.maxBytes = 4;
    // Sent before the loop but not polled yet, so the loop's first poll settles it along with the
    // first case.
    Exchange tooLarge(client, small);
    for (const auto& item : cases) {
        Exchange exchange(client, HttpRequest::get(item.url));
        EXPECT_TRUE(exchange.results.empty());
        client.poll();
        ASSERT_EQ(exchange.results.size(), 1U);
        EXPECT_EQ(exchange.results[0].failure, item.failure) << item.url;
    }
    EXPECT_EQ(tooLarge.results.at(0).failure, HttpFailure::TooLarge);
    // more.html is asked for twice, once for the request that is too large and once for the first
    // case. The path with ".." is refused before the reader is asked.
    EXPECT_EQ(asked, (std::vector<std::string>{"pages/more.html", "pages/more.html", "pages/none.html"}));
    EXPECT_EQ(client.socketsOpened(), 0U);
}

TEST_F(HttpClientTest, EachFailureArrivesOnceWithItsKind)
{
    // Announces 100 bytes but sends 15, so the reply ends before it is complete.
    RawServer cutOff("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nonly part of it");
    const int closed = testing::closedPort();
    struct Case {
        std::string name;
        HttpRequest request;
        HttpFailure failure;
    };
    HttpRequest notFound = HttpRequest::get(server.url("/missing"));
    notFound.failOnErrorStatus = true;
    HttpRequest tooSlow = HttpRequest::get(server.url("/slow"));
    tooSlow.timeoutMs = 100;
    HttpRequest tooBig = HttpRequest::get(server.url("/big"));
    // One byte under the body's size, to test the limit at its edge.
    tooBig.maxBytes = BIG - 1;
    HttpRequest tooBigStreamed = HttpRequest::get(server.url("/streamed"));
    tooBigStreamed.maxBytes = 50'000;
    HttpRequest tooManyHops = HttpRequest::get(server.url("/hop/3"));
    // /hop/3 needs three redirects, one more than is allowed here. The test below allows three and
    // lands.
    tooManyHops.maxRedirects = 2;
    const std::vector<Case> cases = {
        {"refused", HttpRequest::get("http://127.0.0.1:" + std::to_string(closed) + "/"), HttpFailure::Refused},
        {"error status", notFound, HttpFailure::ErrorStatus},
        {"time-out", tooSlow, HttpFailure::TimedOut},
        {"cut off", HttpRequest::get(cutOff.url("/")), HttpFailure::CutOff},
        {"too large", tooBig, HttpFailure::TooLarge},
        {"too large, streamed", tooBigStreamed, HttpFailure::TooLarge},
        {"redirect loop", HttpRequest::get(server.url("/loop")), HttpFailure::TooManyRedirects},
        {"too many hops", tooManyHops, HttpFailure::TooManyRedirects},
    };
    for (const auto& item : cases) {
        Exchange exchange(client, item.request);
        const auto& result = exchange.await(client);
        // The result is a reference into the exchange's vector, so it is read before the next
        // poll, where an unwanted second callback could make the vector grow and move.
        EXPECT_EQ(result.failure, item.failure) << item.name << ": " << result.reason;
        client.poll();
        EXPECT_EQ(exchange.results.size(), 1U) << item.name;
    }
}

TEST_F(HttpClientTest, ErrorStatusIsAnAnswerUnlessAskedAndRedirectsWithinTheLimitAreFollowed)
{
    Exchange missing(client, HttpRequest::get(server.url("/missing")));
    const auto& notFound = missing.await(client);
    // With failOnErrorStatus left off, ok() says that an answer came, not that its status is a
    // good one; callers must look at the status themselves.
    EXPECT_TRUE(notFound.ok());
    EXPECT_EQ(notFound.response.status, 404);
    EXPECT_EQ(notFound.response.body, "no such page");

    HttpRequest hops = HttpRequest::get(server.url("/hop/3"));
    hops.maxRedirects = 3;
    Exchange hopping(client, hops);
    const auto& landed = hopping.await(client);
    ASSERT_TRUE(landed.ok()) << landed.reason;
    EXPECT_EQ(landed.response.body, "landed");
    // The response carries the address that finally answered, not the one asked for.
    EXPECT_EQ(landed.response.url, server.url("/hop/0"));
}

TEST_F(HttpClientTest, ACancelledRequestNeverCallsBack)
{
    int calls = 0;
    const auto count = [&calls](HttpResult&) { ++calls; };
    auto cancelled = client.send(HttpRequest::get(server.url("/hello")), count);
    // Cancelled before any poll, so the request is withdrawn before its result can be delivered.
    cancelled.cancel();
    EXPECT_FALSE(cancelled.pending());
    {
        auto dropped = client.send(HttpRequest::get(server.url("/slow")), count);
        // Waits until a socket is open, so that the handle's destruction at the end of this block
        // cancels a transfer already under way.
        ASSERT_TRUE(pollUntil(client, [&] { return client.openSockets() > 0; }));
    }
    auto offline = client.send(HttpRequest::get(""), count);
    // Assigning over a handle cancels what it held, here a failure that was waiting for the next
    // poll.
    offline = HttpHandle();

    // One callback cancels a request that ends in the same poll.
    HttpHandle second;
    // Both requests fail without a transfer and are due in the same poll. The first one's callback
    // runs earlier and cancels the second, whose result must then be dropped although it was
    // ready.
    auto first = client.send(HttpRequest::get(""), [&](HttpResult&) {
        ++calls;
        second.cancel();
    });
    second = client.send(HttpRequest::get(""), count);

    auto detached = client.send(HttpRequest::get(server.url("/hello")), count);
    // A detached request no longer depends on its handle, so it runs to its end and does call
    // back.
    detached.detach();
    ASSERT_TRUE(pollUntil(client, [&] { return client.activeRequests() == 0; }));
    // Outlasts the 300 ms of the slow route, so a reply to the dropped request would have arrived
    // by the polls that follow.
    std::this_thread::sleep_for(400ms);
    for (int i = 0; i < 10; ++i) {
        client.poll();
    }
    EXPECT_EQ(calls, 2);  // the first, and the detached one
}

TEST_F(HttpClientTest, ReportsProgressBeforeTheEnd)
{
    std::vector<HttpProgress> seen;
    HttpRequest request = HttpRequest::get(server.url("/big"));
    request.onProgress = [&seen](const HttpProgress& progress) { seen.push_back(progress); };
    Exchange exchange(client, request);
    ASSERT_TRUE(exchange.await(client).ok());
    ASSERT_FALSE(seen.empty());
    for (std::size_t i = 1; i < seen.size(); ++i) {
        EXPECT_GE(seen[i].received, seen[i - 1].received);
    }
    // The last report covers the whole body, so a progress display reaches its end.
    EXPECT_EQ(seen.back().received, BIG);
    // The total is known here because the server announces the length of this reply.
    EXPECT_EQ(seen.back().total, BIG);
}

TEST_F(HttpClientTest, WakesASleepingLoopWhenATransferMoves)
{
    std::mutex mutex;
    std::condition_variable woken;
    int wakes = 0;
    client.setWake([&] {
        // The wake may come from another thread than the one that polls, so the counter is changed
        // under the lock.
        const std::lock_guard lock(mutex);
        ++wakes;
        woken.notify_all();
    });
    Exchange exchange(client, HttpRequest::get(server.url("/slow")));
    // Sleep as the app would, polling only when woken, until the reply is in.
    const auto end = std::chrono::steady_clock::now() + 5s;
    int polls = 0;
    int seen = 0;  // a wake that came while we polled still counts, as a platform's queued event would
    while (exchange.results.empty() && std::chrono::steady_clock::now() < end) {
        std::unique_lock lock(mutex);
        woken.wait_until(lock, end, [&] { return wakes > seen; });
        // Several wakes before a poll are taken as one, since a single poll handles everything
        // that is ready.
        seen = wakes;
        // Released before polling: the wake callback takes the same mutex, so a wake raised during
        // the poll would otherwise block or deadlock.
        lock.unlock();
        client.poll();
        ++polls;
    }
    ASSERT_EQ(exchange.results.size(), 1U);
    EXPECT_EQ(exchange.results[0].response.body, "late");
    // Woken for connecting, sending and the reply, not for every millisecond of the 300 the server slept.
    EXPECT_LT(polls, 50);
}

}  // namespace
}  // namespace runtime
