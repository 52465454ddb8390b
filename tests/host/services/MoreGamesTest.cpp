// The more-games page and the picker's web panel, with their pages served from a loopback server.

#include <gtest/gtest.h>

#include "ServiceServer.h"
#include "host/services/MoreGamesAddress.h"
#include "host/services/MoreGamesShim.h"
#include "host/services/WebViewReviews.h"
#include "runtime/display/FakeWindow.h"
#include "runtime/input/MouseEvent.h"
#include "runtime/net/LoopbackServer.h"
#include "runtime/render/StageShot.h"
#include "runtime/storage/TestFiles.h"
#include "runtime/text/TextFixtures.h"

namespace host {
namespace {

using testing::ServiceServer;

// The path that moreGamesAddress() builds for the platform "amazon" and the id "app.one" without a
// developer; page() passes exactly these two.
constexpr const char* PAGE_PATH = "/v/2/amazon/app.one/";
constexpr const char* PAGE = "<html><head><title>More</title></head><body><p>Other games</p></body></html>";

// Each part is encoded on its own, so a slash inside an id becomes %2F and cannot add a path
// segment: "a/b c" gives a%2Fb%20c. A missing developer and the literal "default" give the same
// address.
TEST(MoreGamesAddressTest, PartsAreEncodedAndTheDefaultDeveloperIsLeftOut)
{
    EXPECT_EQ(moreGamesAddress("http://m", "amazon", "G", std::string("default")), "http://m/v/2/amazon/G/");
    EXPECT_EQ(moreGamesAddress("http://m", "amazon", "G", std::nullopt), "http://m/v/2/amazon/G/");
    EXPECT_EQ(moreGamesAddress("http://m", "nook", "a/b c", std::string("Dev & Co")),
              "http://m/v/2/nook/a%2Fb%20c/Dev%20%26%20Co/");
}

// Holds a stage with a picker, a loopback server and the ports that a page reports to. The page is
// driven by polling http, and its effects are read from opens, closes and links.
class MoreGamesTest : public ::testing::Test {
protected:
    MoreGamesTest()
    {
        stage->addChild(picker);
        server.answer(PAGE_PATH, 200, PAGE, "text/html");
    }

    // Builds a page without putting it on the stage; adding it is what starts the load. The
    // platform is always overwritten, while the base address is filled in only when empty, so a
    // test can point it at a closed port. A non-empty base argument takes precedence over the
    // address in the options.
    runtime::Ref<MoreGamesShim> page(MoreGamesOptions options = {}, std::string base = {})
    {
        options.platformName = "amazon";
        if (options.moreGamesBaseURL.empty()) {
            options.moreGamesBaseURL = server.base();
        }
        return runtime::make<MoreGamesShim>(
            runtime::Rect{0, 0, 1024, 600}, [this] { ++closes; }, options, ports, "app.one", std::move(base));
    }
    void tap(double x, double y)
    {
        stage->handleInput(runtime::PointerInput{runtime::PointerPhase::Press, x, y}, 0);
        stage->handleInput(runtime::PointerInput{runtime::PointerPhase::Release, x, y}, 0);
    }
    // Posts the event that a web view sends before it follows a link. True means that no listener
    // prevented it, so the view would go to the target itself; false means that the owner dealt
    // with it.
    bool navigate(runtime::WebView& view, const std::string& target)
    {
        runtime::WebViewEvent event(runtime::WebViewEvents::LOCATION_CHANGING, target);
        view.post(event);
        return !event.defaultPrevented();
    }

    ServiceServer server;
    runtime::HttpClient http{testing::quickOptions()};
    runtime::TempFolder folder;
    runtime::PackagedFiles package{folder.path()};
    runtime::testing::FakeWindow window;
    runtime::Ref<runtime::Stage> stage = runtime::make<runtime::Stage>(window);
    runtime::Ref<runtime::Sprite> picker = runtime::make<runtime::Sprite>();
    int opens = 0;
    int closes = 0;
    std::vector<std::string> links;
    // Must follow http and package, which it is built from. The callbacks only count or record, so
    // closing does not take the page off the stage; a test does that itself.
    MoreGamesPorts ports{http,
                         package,
                         runtime::testing::shippedFonts(),
                         [this] { ++opens; },
                         [this](std::string_view link) { links.emplace_back(link); },
                         {}};
};

TEST_F(MoreGamesTest, TheWebPageCoversThePageOnceItHasLoaded)
{
    const auto shim = page();
    EXPECT_EQ(opens, 0) << "nothing happens before the page is shown";
    // Joining the stage reports the opening at once, while the web view is attached only after its
    // page has loaded. Until then the status text is what shows.
    stage->addChild(shim);
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(shim->status()->text(), MoreGamesShim::LOADING);
    EXPECT_FALSE(shim->webViewAttached());
    ASSERT_TRUE(testing::pollUntil(http, [&] { return shim->webViewAttached(); }));
    EXPECT_EQ(server.seen(PAGE_PATH).size(), 1U);
    EXPECT_EQ(shim->childAt(shim->numChildren() - 1), shim->webView()) << "the web page lies above the page";
    EXPECT_EQ(shim->webView()->title(), "More");
    // The point lies inside both the page and the web view above it. With the web view attached,
    // the page's own tap-to-close must stay silent.
    tap(500, 300);
    EXPECT_EQ(closes, 0) << "taps go to the web page";
}

// No polling happens before the tap, so the web view cannot be attached yet and the tap reaches
// the page itself.
TEST_F(MoreGamesTest, ATapClosesThePageWhileNoWebPageCoversIt)
{
    const auto shim = page();
    stage->addChild(shim);
    tap(500, 300);
    EXPECT_EQ(closes, 1) << "a page still loading is only a way back";
}

TEST_F(MoreGamesTest, WithoutAConnectionThePageSaysSoAndAnyTapCloses)
{
    MoreGamesOptions options;
    // A port that nobody listens on makes the connection fail without needing a network.
    options.moreGamesBaseURL = "http://127.0.0.1:" + std::to_string(runtime::testing::closedPort());
    const auto shim = page(options);
    stage->addChild(shim);
    ASSERT_TRUE(testing::pollUntil(http, [&] { return shim->status()->text() == MoreGamesShim::NO_CONNECTION; }));
    // Goes on polling after the message appears, to show that the web view is not attached later
    // either.
    testing::pollFor(http, std::chrono::milliseconds(20));
    EXPECT_FALSE(shim->webViewAttached());
    tap(10, 10);
    EXPECT_EQ(closes, 1);
}

TEST_F(MoreGamesTest, NavigationsCloseStayOrLeaveTheApp)
{
    const auto shim = page();
    stage->addChild(shim);
    // The web view exists as soon as the page is on the stage, before anything has loaded, so
    // navigations can be tried without polling.
    auto& view = *shim->webView();
    // The close address is recognised whatever its letter case, and in both of its spellings. Each
    // one is prevented and closes the page once.
    EXPECT_FALSE(navigate(view, "HTTP://Wrapper.Close/"));
    EXPECT_FALSE(navigate(view, "wrapper://close/"));
    EXPECT_EQ(closes, 2);
    // Other targets are prevented too and handed to the link port unchanged, even one without a
    // scheme.
    EXPECT_FALSE(navigate(view, "market://details?id=com.other"));
    EXPECT_FALSE(navigate(view, "nolink"));
    EXPECT_EQ(links, (std::vector<std::string>{"market://details?id=com.other", "nolink"}));
    EXPECT_TRUE(navigate(view, shim->remoteURL())) << "its own address loads inside the page";
}

TEST_F(MoreGamesTest, WithoutAServiceThePackagedPictureShowsAndNoRequestIsMade)
{
    // The first round switches the service off, the second leaves it on but asks for the local
    // picture. Either setting alone must be enough for picture mode.
    for (const bool localSetting : {false, true}) {
        MoreGamesOptions options;
        options.useMoreGames = localSetting;
        options.localPicture = localSetting;
        options.scaleToStage = true;
        const auto shim = page(options);
        stage->addChild(shim);
        testing::pollFor(http, std::chrono::milliseconds(20));
        EXPECT_TRUE(shim->pictureMode());
        EXPECT_NE(shim->childByName("moreGamesPicture"), nullptr);
        // The design measures 1024 by 600, so scaling to a stage of that size gives a factor of 1.
        EXPECT_EQ(shim->scaleX(), 1) << "the stage has the design's size";
        tap(300, 300);
        shim->removeFromParent();
    }
    EXPECT_EQ(server.count(), 0U);
    // The picture page reports its opening just as the web page does, and a tap closes it: one of
    // each per round, two in all.
    EXPECT_EQ(opens, 2);
    EXPECT_EQ(closes, 2);
}

// The inset is taken off at the top and at the bottom: 600 - 2 * 12 leaves a height of 576,
// starting at 12. The width stays whole.
TEST_F(MoreGamesTest, TheGpuInsetLeavesTheOffsetFreeAboveAndBelow)
{
    MoreGamesOptions options;
    options.inset = 12;
    const auto shim = page(options);
    EXPECT_EQ(shim->pageRect().y, 12);
    EXPECT_EQ(shim->pageRect().height, 576);
    EXPECT_EQ(shim->pageRect().width, 1024);
}

TEST_F(MoreGamesTest, LeavingTheStageReleasesTheWebView)
{
    const auto shim = page({}, server.base() + "/second");
    EXPECT_TRUE(shim->remoteURL().starts_with(server.base() + "/second/v/2/amazon/app.one/"));
    // The answer has to be in place before the page joins the stage, because the request starts
    // there.
    server.answer("/second/v/2/amazon/app.one/", 200, PAGE, "text/html");
    stage->addChild(shim);
    ASSERT_TRUE(testing::pollUntil(http, [&] { return shim->webViewAttached(); }));
    // Removal drops the web view entirely, so webView() turns null and references taken earlier
    // must not be used. No request may stay active either.
    shim->removeFromParent();
    EXPECT_EQ(shim->webView(), nullptr);
    EXPECT_FALSE(shim->webViewAttached());
    EXPECT_EQ(http.activeRequests(), 0U);
}

TEST_F(MoreGamesTest, ThePanelShowsOnlyWhenLoadedAndNotHidden)
{
    server.answer("/newsfeed/amazon/news", 200, PAGE, "text/html");
    std::vector<std::string> opened;
    WebViewReviews panel(*stage, http, {100, 100, 300, 200}, [&](std::string_view link) { opened.emplace_back(link); },
                         server.base() + "/newsfeed/amazon/news", nullptr, {});
    // The panel loads from its construction on, even while hidden; hiding only keeps the loaded
    // view off the stage until show().
    panel.hide();
    ASSERT_TRUE(testing::pollUntil(http, [&] { return panel.loaded(); }));
    EXPECT_FALSE(panel.attached());
    panel.show();
    EXPECT_TRUE(panel.attached());
    EXPECT_EQ(panel.webView()->viewport().x, 100);

    // Like the page, the panel lets its own address load inside and hands other links to its
    // callback.
    EXPECT_FALSE(navigate(*panel.webView(), "https://store.example/app"));
    EXPECT_TRUE(navigate(*panel.webView(), panel.remoteURL()));
    EXPECT_EQ(opened, std::vector<std::string>{"https://store.example/app"});
    panel.hide();
    EXPECT_FALSE(panel.attached());
}

TEST_F(MoreGamesTest, APanelShownBeforeItsPageLoadsAppearsWhenItHas)
{
    server.answer("/newsfeed/amazon/news", 200, PAGE, "text/html");
    WebViewReviews panel(*stage, http, {0, 0, 300, 200}, {}, server.base() + "/newsfeed/amazon/news", nullptr, {});
    // show() is remembered while the page loads, so the view appears by itself without a second
    // call.
    panel.show();
    EXPECT_FALSE(panel.attached());
    ASSERT_TRUE(testing::pollUntil(http, [&] { return panel.attached(); }));
}

TEST_F(MoreGamesTest, APanelThatCannotLoadAsksForAConnectionWhileItIsShown)
{
    const std::string address = "http://127.0.0.1:" + std::to_string(runtime::testing::closedPort()) + "/news";
    WebViewReviews panel(*stage, http, {100, 100, 300, 200}, {}, address, runtime::testing::shippedFonts(), {});
    // The status line is null until the load has failed, so its existence is the sign to wait for.
    // show() has not been called, yet the line is already on the stage.
    ASSERT_TRUE(testing::pollUntil(http, [&] { return panel.statusLine() != nullptr; }));
    runtime::TextField* line = panel.statusLine();
    EXPECT_EQ(line->text(), WebViewReviews::NO_CONNECTION);
    EXPECT_EQ(line->parent(), stage.get());
    EXPECT_EQ(line->x(), 100);
    // The panel spans y from 100 to 300, that is 100 plus its height of 200, and the line must lie
    // wholly within it.
    EXPECT_GT(line->y(), 100);
    EXPECT_LT(line->y() + line->height(), 300);
    EXPECT_FALSE(panel.attached());
    runtime::testing::shootStage(*stage, "screenshots/services/news-panel-offline.png");
    // Hiding takes the line off the stage but keeps the same object, so the pointer stays usable
    // until dispose().
    panel.hide();
    EXPECT_EQ(line->parent(), nullptr);
    panel.show();
    EXPECT_EQ(line->parent(), stage.get());
    // Counted while the line is on the stage, so that disposing of the panel must lower the number
    // by exactly one.
    const int shown = stage->numChildren();
    panel.dispose();
    EXPECT_EQ(panel.statusLine(), nullptr);
    EXPECT_EQ(stage->numChildren(), shown - 1);
}

}  // namespace
}  // namespace host
