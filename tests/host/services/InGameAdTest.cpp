/*
 * Drives an advert box through loading its list, showing, rotating, tapping, hiding and shutting
 * down. Lists and web pictures come from a ServiceServer, packaged files from a map behind the
 * client's package reader, and what the box reports lands in the fixture's counters and vectors. A
 * test prepares the answers first, then builds a box with makeBox() and calls loadAndShowAd(). The
 * load is still running when that call returns, so the test polls the HTTP client, mostly through
 * settle(), before it checks the result.
 */
#include "host/services/InGameAd.h"

#include <gtest/gtest.h>

#include <map>

#include "ServiceServer.h"
#include "runtime/display/FakeWindow.h"
#include "runtime/input/MouseEvent.h"
#include "runtime/render/Image.h"

namespace host {
namespace {

using testing::Misbehaviour;
using testing::ServiceServer;

// Makes a one-coloured picture of the given size as PNG bytes. The fixture stores such bytes under
// a .jpg name too, so a picture has to be recognised by its content and not by its extension.
std::string pictureBytes(int width, int height)
{
    const auto png = runtime::encodePng(runtime::Image(width, height, runtime::Rgba{200, 40, 40, 255}));
    return {png.begin(), png.end()};
}

class InGameAdTest : public ::testing::Test {
protected:
    InGameAdTest()
    {
        // The picker is the stage's first child, at index 0, which is what makes index 1 mean
        // "directly above the picker" in the tests.
        stage->addChild(picker);
        // The path is noted before the lookup, so packageReads also counts reads of files that are
        // not there.
        http.setPackageReader([this](const std::string& path) -> std::optional<std::string> {
            packageReads.push_back(path);
            const auto found = package.find(path);
            return found == package.end() ? std::nullopt : std::optional(found->second);
        });
        package["ads/adverts-amazon.xml"] =
            R"(<adverts><advert id="local1" imageUrl="ads/local.jpg" link="https://store.example/local"/></adverts>)";
        package["ads/local.jpg"] = pictureBytes(600, 500);
        server.answer("/pictures/one.png", 200, pictureBytes(300, 250), "image/png");
    }

    // An empty serverBase stands for the fixture's own server. The feed name holds a space so that
    // a test can see it encoded in the request.
    std::unique_ptr<InGameAd> makeBox(bool useMoreGames = true, std::string serverBase = {})
    {
        const auto base = serverBase.empty() ? server.base() : serverBase;
        return std::make_unique<InGameAd>(
            *stage, AdvertSources{base + "/selector/ads/?d=amazon", "ads/adverts-amazon.xml", useMoreGames}, "feed 1",
            ports);
    }
    void serverList(const std::string& adverts) { server.answer("/selector/ads/", 200, adverts, "text/xml"); }
    // Polls until the list is dealt with and, if it gave a rotator, until the current advert has
    // its picture. A box that ends without a rotator counts as settled as well, so tests still
    // check rotator() themselves.
    bool settle(InGameAd& box)
    {
        return testing::pollUntil(http, [&] {
            const auto* rotator = box.rotator();
            return !box.loading() && (!rotator || rotator->current()->hasPicture() || pictures == 0);
        });
    }
    // Gives -1 both for a null box and for one that is not a direct child of the stage, so one
    // check covers "never built" and "not shown".
    int index(const runtime::DisplayObject* box) const
    {
        return box && box->parent() == stage.get() ? stage->childIndex(*box) : -1;
    }

    // Declared ahead of the client, so it is built first and still exists while the client is
    // destroyed.
    ServiceServer server;
    runtime::HttpClient http{testing::quickOptions()};
    std::map<std::string, std::string> package;
    std::vector<std::string> packageReads;
    runtime::testing::FakeWindow window;
    runtime::Ref<runtime::Stage> stage = runtime::make<runtime::Stage>(window);
    runtime::Ref<runtime::Sprite> picker = runtime::make<runtime::Sprite>();
    std::vector<std::string> taps;
    std::vector<std::string> links;
    int views = 0;
    // Only zero matters here: settle() then no longer waits for a picture. Tests whose pictures
    // are refused set it, as they would otherwise poll until the time runs out.
    int pictures = 1;
    // The callbacks write into the fields above, and http has to be declared earlier because it is
    // handed over here.
    AdvertPorts ports{http,
                      [this](std::string_view id) { taps.emplace_back(id); },
                      [this] { ++views; },
                      [this](std::string_view link) { links.emplace_back(link); },
                      1,
                      {}};
};

TEST_F(InGameAdTest, TheServersListShowsOneAdvertAtATimeAboveThePicker)
{
    // The list mixes a web picture with a packaged one and has a note element between them, which
    // must not count as an advert.
    serverList(R"(<adverts><advert id="a1" imageUrl=")" + server.base() +
               R"(/pictures/one.png" link="https://store.example/one"/><note/>
                  <advert id="a2" imageUrl="ads/local.jpg" link="nookdetails://12345"/></adverts>)");
    const auto box = makeBox();
    box->loadAndShowAd(10, 20);
    ASSERT_TRUE(settle(*box));

    // The feed name is appended to an address that already has a query, hence the & and not a
    // second question mark; "feed 1" becomes feed%201.
    EXPECT_EQ(server.seen("/selector/ads/")[0].target, "/selector/ads/?d=amazon&g=feed%201");
    ASSERT_NE(box->rotator(), nullptr);
    EXPECT_EQ(box->rotator()->count(), 2U);
    EXPECT_EQ(index(box->box()), 1);
    EXPECT_EQ(box->box()->x(), 10);
    EXPECT_EQ(views, 1);
    EXPECT_EQ(box->rotator()->current()->entry().id, "a1");
    EXPECT_EQ(box->rotator()->current()->width(), 300);

    // With two adverts both directions wrap round: next goes from a1 to a2 and back to a1, and
    // previous then goes from a1 to a2.
    box->showNextAd();
    EXPECT_EQ(box->rotator()->current()->entry().id, "a2");
    EXPECT_EQ(box->rotator()->current()->width(), 300) << "packaged art at twice the density";
    box->showNextAd();
    EXPECT_EQ(box->rotator()->current()->entry().id, "a1");
    box->rotator()->previousAdvert();
    EXPECT_EQ(box->rotator()->current()->entry().id, "a2");

    // Asks the stage for a point where the advert can really be hit, so the tap fails if something
    // covers it. Press and release at the same point make one tap, which reports both the id and
    // the unchanged link.
    const auto at = stage->reachablePoint(*box->rotator()->current());
    ASSERT_TRUE(at);
    stage->handleInput(runtime::PointerInput{runtime::PointerPhase::Press, at->x, at->y}, 0);
    stage->handleInput(runtime::PointerInput{runtime::PointerPhase::Release, at->x, at->y}, 0);
    EXPECT_EQ(taps, std::vector<std::string>{"a2"});
    EXPECT_EQ(links, std::vector<std::string>{"nookdetails://12345"});
}

TEST_F(InGameAdTest, AListWithoutAdvertsIsFollowedByThePackagedListOnce)
{
    // A valid but empty list from the server leads to the packaged list. That one has no adverts
    // either, and the chain must end there.
    serverList("<adverts/>");
    package["ads/adverts-amazon.xml"] = "<adverts><other/></adverts>";
    const auto box = makeBox();
    box->loadAndShowAd(0, 0);
    ASSERT_TRUE(settle(*box));
    // Polls a little longer after settling, so that an unwanted second read would show up in the
    // count.
    testing::pollFor(http, std::chrono::milliseconds(20));
    EXPECT_EQ(std::count(packageReads.begin(), packageReads.end(), "ads/adverts-amazon.xml"), 1);
    EXPECT_EQ(box->rotator(), nullptr);
    EXPECT_EQ(index(box->box()), -1);
    EXPECT_EQ(views, 0);
}

TEST_F(InGameAdTest, WithoutAMoreGamesServiceOnlyThePackagedListIsRead)
{
    package.erase("ads/adverts-amazon.xml");
    // The packaged list was erased above, so both reads fail. The server's count of zero shows
    // that neither failure leads to a web request.
    const auto box = makeBox(false);
    box->loadAndShowAd(0, 0);
    ASSERT_TRUE(settle(*box));
    EXPECT_EQ(server.count(), 0U);
    EXPECT_EQ(std::count(packageReads.begin(), packageReads.end(), "ads/adverts-amazon.xml"), 2)
        << "read first, and once more when it failed";
}

TEST_F(InGameAdTest, EveryFailureOfTheServersListFallsBackToThePackagedOne)
{
    const std::vector<std::pair<std::string, std::function<std::string()>>> faults = {
        {"no address", [] { return std::string("-"); }},
        {"silence",
         [this] {
             server.misbehave("/selector/ads/", Misbehaviour::Silence);
             return server.base();
         }},
        {"error status",
         [this] {
             server.answer("/selector/ads/", 500, "down", "text/plain");
             return server.base();
         }},
        {"cut off",
         [this] {
             // This list would be readable if it arrived whole. Finding local1 and not x later
             // shows that the truncated answer was not used.
             serverList("<adverts><advert id='x'/></adverts>");
             server.misbehave("/selector/ads/", Misbehaviour::CutOff);
             return server.base();
         }},
        {"oversized",
         [this] {
             serverList("<adverts/>");
             server.misbehave("/selector/ads/", Misbehaviour::Oversized);
             return server.base();
         }},
    };
    for (const auto& [name, arrange] : faults) {
        SCOPED_TRACE(name);
        // The counter belongs to the fixture and lives through all rounds, so it is reset to let
        // each round expect exactly one view.
        views = 0;
        const auto base = arrange();
        // makeBox() would turn an empty base into the server's address, so the round without an
        // address is marked with "-" and builds its box here.
        auto box = base == "-" ? std::make_unique<InGameAd>(*stage, AdvertSources{"", "ads/adverts-amazon.xml", true},
                                                            "feed", ports)
                               : makeBox(true, base);
        box->loadAndShowAd(0, 0);
        ASSERT_TRUE(settle(*box));
        ASSERT_NE(box->rotator(), nullptr);
        EXPECT_EQ(box->rotator()->current()->entry().id, "local1");
        EXPECT_EQ(views, 1);
        // The stage is shared by the rounds, so the box is shut down before the next one is made.
        box->shutdownAd();
    }
}

// Unlike an empty list or a failed request, an answer that arrives but cannot be parsed does not
// lead to the packaged list: nothing is read from the package and no rotator is made.
TEST_F(InGameAdTest, AListThatIsNoXmlEndsTheAttempt)
{
    serverList("<html><body>busy");
    const auto box = makeBox();
    box->loadAndShowAd(0, 0);
    ASSERT_TRUE(settle(*box));
    EXPECT_TRUE(packageReads.empty());
    EXPECT_EQ(box->rotator(), nullptr);
}

TEST_F(InGameAdTest, ABoxHiddenWhileItLoadsWaitsForTheNextShow)
{
    serverList(R"(<adverts><advert id="a1" imageUrl="ads/local.jpg"/></adverts>)");
    const auto box = makeBox();
    box->loadAndShowAd(0, 0);
    // Hiding does not cancel the load. The rotator is still built, but the box stays off the stage
    // until showAd() puts it at index 1.
    box->hideAd();
    ASSERT_TRUE(settle(*box));
    EXPECT_EQ(index(box->box()), -1);
    box->showAd();
    EXPECT_EQ(index(box->box()), 1);
    EXPECT_EQ(box->rotator()->current()->entry().id, "a1");
}

TEST_F(InGameAdTest, ABoxShutDownWhileItLoadsShowsNothingAndReportsNothing)
{
    serverList(R"(<adverts><advert id="a1" imageUrl="ads/local.jpg"/></adverts>)");
    const auto box = makeBox();
    box->shutdownAd();
    EXPECT_FALSE(box->disposed()) << "a box that never loaded is left alone";
    box->loadAndShowAd(0, 0);
    box->shutdownAd();
    // A call after shutdown must do nothing, and the polling that follows gives a late answer the
    // chance to arrive. One child, the picker, is then all that the stage holds.
    box->showNextAd();
    testing::pollFor(http, std::chrono::milliseconds(50));
    EXPECT_TRUE(box->disposed());
    EXPECT_EQ(views, 0);
    EXPECT_EQ(stage->numChildren(), 1);
}

TEST_F(InGameAdTest, PicturesComeOnlyFromTheWebOrThePackageAndMustBePictures)
{
    // Status and content type both claim a picture here, so only decoding the body can reveal that
    // it is none.
    server.answer("/pictures/page.png", 200, "<html>not a picture</html>", "image/png");
    package["ads/fake.jpg"] = "MZ\x90\x00 an executable";
    const std::vector<std::string> refused = {
        "file:///etc/passwd", "javascript:alert(1)", "data:image/png;base64,AA",
        "../outside.jpg",     "/etc/hosts",          server.base() + "/pictures/page.png",
        "ads/fake.jpg",       "ads/missing.jpg"};
    for (const auto& url : refused) {
        SCOPED_TRACE(url);
        serverList(R"(<adverts><advert id="x" imageUrl=")" + url + R"("/></adverts>)");
        // No picture will ever arrive in this test, so settle() may only wait for the list.
        pictures = 0;
        const auto box = makeBox();
        box->loadAndShowAd(0, 0);
        ASSERT_TRUE(settle(*box));
        testing::pollFor(http, std::chrono::milliseconds(20));
        // A refused picture does not remove its advert: the rotator and the entry exist, but
        // without a picture there is no point on the stage that a tap could reach.
        ASSERT_NE(box->rotator(), nullptr);
        EXPECT_FALSE(box->rotator()->current()->hasPicture());
        EXPECT_FALSE(stage->reachablePoint(*box->rotator()->current())) << "nothing to see or tap";
    }
    // The path that climbs out of the package must be turned down before the reader is asked, not
    // merely fail to be found.
    EXPECT_TRUE(std::none_of(packageReads.begin(), packageReads.end(),
                             [](const std::string& path) { return path.find("..") != std::string::npos; }));
}

}  // namespace
}  // namespace host
