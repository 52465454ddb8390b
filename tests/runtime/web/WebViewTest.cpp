/*
 * Runs a web view against a real HTTP server on its own thread, and checks loading, links,
 * scrolling and input. A test calls load(), then settle(), which polls the client until no request
 * is left; the view's events are written to heard as type and address along the way. Loads post
 * nothing before the polling starts. Later tests call the pointer and wheel methods directly, and
 * the last one goes through a stage to cover coordinates and routing.
 */
#include "runtime/web/WebView.h"

#include <httplib.h>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "runtime/display/FakeWindow.h"
#include "runtime/display/RenderContext.h"
#include "runtime/display/Stage.h"
#include "runtime/render/SoftwareCompositor.h"

namespace runtime {
namespace {

using namespace std::chrono_literals;

constexpr Rgba BLUE{0, 0, 255, 255};
constexpr Rgba RED{255, 0, 0, 255};

// Two links of 40 units each, then the picture from row 80 to 100, which just fills the view.
constexpr const char* INDEX = R"(<html><head><title>More games</title><style>body { margin: 0 }</style></head><body>
<a href="next.html" style="display: block; height: 40px">Next page</a>
<a href="market://details?id=com.example.game" style="display: block; height: 40px">Get it</a>
<img src="pic.png" style="display: block">
</body></html>)";

/// A small web site on 127.0.0.1, and a view of 200 by 100 units on it.
class WebViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        server.Get("/more/index.html", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(INDEX, "text/html");
        });
        server.Get("/more/next.html", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("<title>Next</title><p>the next page</p>", "text/html");
        });
        server.Get("/more/pic.png", [](const httplib::Request&, httplib::Response& response) {
            const auto png = encodePng(Image(20, 20, BLUE));
            response.set_content(std::string(png.begin(), png.end()), "image/png");
        });
        // 1000 + 100 + 900 units, with the red band from 1000 to 1100.
        server.Get("/long.html", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(R"(<body style="margin: 0"><div style="height: 1000px"></div>
                <div style="height: 100px; background: #ff0000"></div><div style="height: 900px"></div></body>)",
                                 "text/html");
        });
        // Bound before the thread starts, so the port is known by the time a test builds an
        // address.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        // Without this wait a short test could reach stop() before the server runs, and then hang
        // in join().
        while (!server.is_running()) {
            std::this_thread::sleep_for(1ms);
        }
        view = make<WebView>(http, Rect{0, 0, 200, 100});
        for (const auto word : {WebViewEvents::COMPLETE, WebViewEvents::ERROR, WebViewEvents::LOCATION_CHANGING}) {
            view->listen<WebViewEvent>(word, nullptr, [this](WebViewEvent& event) {
                heard.push_back(event.type() + " " + event.location);
                // Stands in for an app that handles market links itself: cancelling the event
                // keeps the view on its page.
                if (event.type() == WebViewEvents::LOCATION_CHANGING && event.location.starts_with("market:")) {
                    event.preventDefault();
                }
            });
        }
    }

    void TearDown() override
    {
        // Dropping the client closes its kept-alive connections, which the server would wait out otherwise.
        view.reset();
        // The view holds on to the client, so it has to go first. After this the http reference
        // must not be used.
        client.reset();
        // The thread sits in listen_after_bind() until the server is stopped, so joining it first
        // would never return.
        server.stop();
        thread.join();
    }

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    // Requests get on only while this loop polls. The limit of five seconds turns a lost answer
    // into a failed test instead of a hang, and the condition is asked once more at the end so
    // that success on the last poll counts.
    bool pollUntil(const std::function<bool()>& done)
    {
        const auto end = std::chrono::steady_clock::now() + 5s;
        while (!done() && std::chrono::steady_clock::now() < end) {
            http.poll();
            std::this_thread::sleep_for(1ms);
        }
        return done();
    }

    // Relies on a page's picture requests being counted by the time the page's own is done. A
    // failed assertion here leaves this helper, not the test that called it.
    void settle()
    {
        ASSERT_TRUE(pollUntil([this] { return http.activeRequests() == 0; }));
    }

    // Draws the view alone with an identity matrix, so pixel positions equal the view's own units.
    Image draw()
    {
        compositor.beginFrame(200, 100, {0, 0, 200, 100}, {0, 0, 0, 255});
        RenderContext context(compositor, Matrix{}, ColorTransform{});
        view->render(context);
        compositor.endFrame();
        return compositor.readPixels();
    }

    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::unique_ptr<HttpClient> client = std::make_unique<HttpClient>();
    // Bound to the client when the fixture is built, so client has to stay declared above it.
    HttpClient& http = *client;
    SoftwareCompositor compositor;
    Ref<WebView> view;
    std::vector<std::string> heard;
};

TEST_F(WebViewTest, LoadsAPageThenItsPicturesAndDrawsThem)
{
    view->load(url("/more/index.html"));
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(view->loading());
    settle();
    EXPECT_EQ(heard, (std::vector<std::string>{"complete " + url("/more/index.html")}));
    EXPECT_EQ(view->title(), "More games");
    const Image frame = draw();
    EXPECT_EQ(frame.at(10, 90), BLUE);  // the picture, below two links of 40
    // Just right of the picture, which is 20 wide; blue would have no red in it.
    EXPECT_EQ(frame.at(30, 90).r, 255);
    EXPECT_EQ(frame.at(150, 20), (Rgba{255, 255, 255, 255}));
}

TEST_F(WebViewTest, ATappedLinkAsksFirstAndAListenerMayCancelIt)
{
    view->load(url("/more/index.html"));
    settle();
    heard.clear();

    // Row 60 lies in the second link, which runs from 40 to 80.
    view->pointerDown({20, 60});
    view->pointerUp({20, 60});
    EXPECT_EQ(heard, (std::vector<std::string>{"locationChanging market://details?id=com.example.game"}));
    // The cancelled event leaves no load behind and the address unchanged.
    EXPECT_FALSE(view->loading());
    EXPECT_EQ(view->location(), url("/more/index.html"));

    // A press that drags is no tap.
    view->pointerDown({20, 20});
    view->pointerMove({20, 35});
    view->pointerUp({20, 35});
    EXPECT_EQ(heard.size(), 1U);

    view->pointerDown({20, 20});
    // A slip of two units across and one down still counts as a tap; the 15 units before did not.
    view->pointerUp({22, 21});
    settle();
    EXPECT_EQ(heard, (std::vector<std::string>{"locationChanging market://details?id=com.example.game",
                                               "locationChanging " + url("/more/next.html"),
                                               "complete " + url("/more/next.html")}));
    EXPECT_EQ(view->title(), "Next");
}

TEST_F(WebViewTest, RefusedAndFailedLoadsPostAnErrorLater)
{
    http.setPackageReader([](const std::string& path) -> std::optional<std::string> {
        if (path == "pages/more.html") {
            return "<title>Packaged</title>";
        }
        return std::nullopt;
    });
    const std::vector<std::string> refused = {"file:///etc/passwd",         "javascript:alert(1)",
                                              url("/missing.html"),         "package:///../secret",
                                              "package:///pages/none.html", ""};
    for (const auto& address : refused) {
        heard.clear();
        view->load(address);
        // Even an address that can be refused at once is reported later, so a caller never hears
        // an event from inside load().
        EXPECT_TRUE(heard.empty());
        settle();
        EXPECT_EQ(heard, (std::vector<std::string>{"error " + address}));
    }
    heard.clear();
    view->load("package:///pages/more.html");
    settle();
    EXPECT_EQ(heard, (std::vector<std::string>{"complete package:///pages/more.html"}));
    EXPECT_EQ(view->title(), "Packaged");
}

TEST_F(WebViewTest, ScrollsByDragAndWheelWithinThePage)
{
    view->load(url("/long.html"));
    settle();
    EXPECT_EQ(view->contentHeight(), 2000);
    view->wheel(1);
    EXPECT_GT(view->scrollY(), 0);
    const double wheeled = view->scrollY();
    view->pointerDown({50, 80});
    view->pointerMove({50, 20});
    view->pointerUp({50, 20});
    // Dragging up by 80 - 20 = 60 moves the page up with the pointer, which adds 60 to the scroll
    // offset.
    EXPECT_DOUBLE_EQ(view->scrollY(), wheeled + 60);
    view->scrollTo(-50);
    EXPECT_EQ(view->scrollY(), 0);
    view->scrollTo(5000);
    // The furthest offset is the page's 2000 less the view's 100.
    EXPECT_EQ(view->scrollY(), 1900);

    view->scrollTo(1000);
    // Row 50 shows page row 1050, within the red band; at offset 1100 it shows 1150, past it.
    EXPECT_EQ(draw().at(100, 50), RED);
    view->scrollTo(1100);
    EXPECT_EQ(draw().at(100, 50), (Rgba{255, 255, 255, 255}));
}

TEST_F(WebViewTest, HearsThePointerThroughTheStage)
{
    runtime::testing::FakeWindow window;
    auto stage = make<Stage>(window);
    stage->addChild(view);
    // The view starts at (100, 100) on the stage, so stage positions are 100 more than the view's
    // own both ways.
    view->setViewport({100, 100, 200, 100});
    view->load(url("/long.html"));
    settle();
    double now = 0;
    const auto pointer = [&](PointerPhase phase, double x, double y) {
        now += 16;
        stage->handleInput(PointerInput{phase, x, y}, now);
    };
    // A drag that ends outside the view still scrolls it.
    pointer(PointerPhase::Press, 150, 180);
    pointer(PointerPhase::Move, 150, 150);
    pointer(PointerPhase::Move, 150, 60);
    pointer(PointerPhase::Release, 150, 60);
    // From 180 up to 60 is 120, although the last move is above the view's top at 100.
    EXPECT_EQ(view->scrollY(), 120);
    // With the button released, moving over the view must no longer drag it.
    pointer(PointerPhase::Move, 150, 200);
    EXPECT_EQ(view->scrollY(), 120);
    // A wheel scrolls the view it turns over, and no other.
    stage->handleInput(WheelInput{150, 150, 1}, now);
    const double wheeled = view->scrollY();
    EXPECT_GT(wheeled, 120);
    stage->handleInput(WheelInput{500, 500, 1}, now);
    EXPECT_EQ(view->scrollY(), wheeled);

    view->load(url("/more/index.html"));
    settle();
    heard.clear();
    // (20, 60) in the view, on the second link.
    pointer(PointerPhase::Move, 120, 160);
    EXPECT_TRUE(view->handCursor());
    pointer(PointerPhase::Move, 280, 190);  // beside the picture, on no link
    EXPECT_FALSE(view->handCursor());
    pointer(PointerPhase::Press, 120, 160);
    pointer(PointerPhase::Release, 120, 160);
    EXPECT_EQ(heard, (std::vector<std::string>{"locationChanging market://details?id=com.example.game"}));
    // The view belongs to the fixture and outlives this stage and window, so it is taken off
    // before they go.
    stage->removeChildren();
}

}  // namespace
}  // namespace runtime
