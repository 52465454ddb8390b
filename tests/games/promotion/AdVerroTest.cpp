/*
 * Checks the promotion model from its link and name rules, through the parsing of its
 * configuration, to loading that configuration and its pictures. The loading tests run against a
 * PromotionServer, which plays both the network and the package. Online nothing arrives until the
 * test turns that world, so each such test starts a load, turns until a condition holds and then
 * looks at the result; offline the packaged configuration is read inside init. Platforms that have
 * loaded stay in the model, so the order of the init calls within a test decides which of them
 * make a request.
 */
#include <gtest/gtest.h>

#include "games/promotion/AdVerro.h"
#include "games/promotion/AdVerroConfiguration.h"
#include "games/promotion/AdVerroUtils.h"
#include "games/promotion/PromotionServer.h"

namespace games::testing {
namespace {

TEST(AdVerroUtilsTest, OnlyLinksThatStartAsWebAddressesOpenInTheBrowser)
{
    const std::vector<std::pair<std::string, bool>> cases{
        {"https://games.glimmerhall.example/fernhollow", true},
        {"http://a.b", true},
        {"ftp://files.example.org/x.zip", true},
        {"com.glimmerhall.fernhollow", false},
        {"market://details?id=com.glimmerhall.fernhollow", false},
        // A store link that carries a web address further on is still a store link.
        {"market://details?id=x&referrer=https://games.example.com/", false},
        {"samsungapps://ProductDetail/com.glimmerhall.briarstone", false},
        {"http://localhost/page", false},
        {"xhttps://games.example.com", false},
    };
    // The two functions must give opposite answers for each link, so no link is both opened in the
    // browser and treated as external, and none falls between the two.
    for (const auto& [link, web] : cases) {
        EXPECT_EQ(AdVerroUtils::isWebLink(link), web) << link;
        EXPECT_EQ(AdVerroUtils::checkIfGameUrlIsExternalFunction(link), !web) << link;
    }
}

TEST(AdVerroUtilsTest, PictureNamesMustBePlainFileNames)
{
    for (const char* plain : {"ashgrove.png", "play_now_button.png", "Sorvani-Google_2.jpg"}) {
        EXPECT_TRUE(AdVerroUtils::isPlainName(plain)) << plain;
    }
    // Each of these would mean something else once joined to a folder or an address: a separator
    // or leading dots change the folder, %2e%2e%2f decodes to ../, a question mark starts a query,
    // and an empty name leaves the bare folder.
    for (const char* leading : {"", "../secret.png", "..", ".hidden.png", "a/b.png", "a\\b.png", "/etc/passwd",
                                "%2e%2e%2fx.png", "x.png?y", "c:x.png"}) {
        EXPECT_FALSE(AdVerroUtils::isPlainName(leading)) << leading;
    }
}

TEST(AdVerroConfigurationTest, TakesFirstWantedGroupsAndLeavesOutTheAppAndBrokenEntries)
{
    // This entry is well formed but carries the app's own id, so it is left out without a line
    // being told.
    auto own = entry("self", "com.example.self");
    own["appId"] = PromotionServer::APP_ID;
    auto noTitle = entry("untitled", "com.example.untitled");
    noTitle.erase("gameTitle");
    auto escaping = entry("escaping", "com.example.escaping");
    escaping["gameGraphicName"] = "../../descriptors/player.xml";
    // The switch reads backwards: active 0 means on and 1 means off, for a platform as for a
    // single ad.
    const nlohmann::json value{
        {"adVerro",
         {{{"platform", "Apple"}, {"active", 0}, {"ads", {entry("a", "https://a.example.com")}}},
          {{"platform", "Sorvani"},
           {"active", 0},
           {"ads", {entry("b", "com.example.b"), own, noTitle, escaping, entry("c", "com.example.c", 1)}}},
          {{"platform", "Sorvani"}, {"active", 0}, {"ads", {entry("second", "com.example.second")}}},
          {{"platform", "Samsung"}, {"ads", nlohmann::json::array()}},
          {{"platform", "../up"}, {"active", 0}, {"ads", {entry("d", "com.example.d")}}},
          {{"active", 0}, {"ads", {entry("e", "com.example.e")}}}}}};
    std::vector<std::string> told;
    // A group is kept when its platform is in the first list and is itself a plain name. Apple
    // stands only in the second list and "../up" is wanted but not plain, so neither comes back,
    // nor does the group with no platform.
    const auto groups = parseAdVerroConfiguration(
        value, {{"Sorvani", "Samsung", "Google", "../up"}, {"Apple"}, PromotionServer::APP_ID},
        [&](std::string_view line) { told.emplace_back(line); });

    // Of the six groups two remain. The second Sorvani group is dropped because the first one with
    // that name wins.
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].platform, "Sorvani");
    EXPECT_TRUE(groups[0].active);
    // Five entries go in, and own, noTitle and escaping fall out. The switched-off "c" stays,
    // because the parser keeps hidden ads and leaves the filtering to whoever asks for them.
    ASSERT_EQ(groups[0].ads.size(), 2u);
    EXPECT_EQ(groups[0].ads[0].gameTitle(), "b");
    EXPECT_TRUE(groups[0].ads[0].isActive());
    EXPECT_EQ(groups[0].ads[1].gameTitle(), "c");
    EXPECT_FALSE(groups[0].ads[1].isActive());
    EXPECT_EQ(groups[1].platform, "Samsung");
    EXPECT_FALSE(groups[1].active) << "a group without its switch is off";
    EXPECT_EQ(told.size(), 2u) << "the untitled and the escaping entry are told";

    // A broken entry costs only itself, but a document without the adVerro list, or one that is
    // not an object, makes the whole parse throw.
    EXPECT_THROW(parseAdVerroConfiguration(nlohmann::json{{"ads", 1}}, {}, {}), std::runtime_error);
    EXPECT_THROW(parseAdVerroConfiguration(nlohmann::json::array(), {}, {}), std::runtime_error);
}

TEST(AdVerroDataTest, ItsTextFormNamesEveryField)
{
    // The values are given in the order they are printed, and the switch is a plain bool here, not
    // the 0 or 1 of the configuration.
    const AdVerroData data({"Sorvani", true, "Fernhollow", "hidden object", "f.png", "p.png", "com.x.f"});
    EXPECT_EQ(data.toString(), "[System: Sorvani, Active: true, Game Title: Fernhollow, Game Type: hidden object, "
                               "Game Graphic: f.png, Play Button Graphic: p.png, Game Link: com.x.f]");
}

class AdVerroTest : public ::testing::Test {
protected:
    PromotionServer world;
    int completions = 0;

    void count(AdVerro& adVerro)
    {
        adVerro.onInitComplete.connect(adVerro, [this] { ++completions; });
    }
};

TEST_F(AdVerroTest, OfflineThePackagedCopyServesBeforeInitReturns)
{
    const nlohmann::json value{
        {"adVerro",
         {{{"platform", "SorvaniGoogle"},
           {"active", 0},
           {"ads", {entry("a", "com.example.a"), entry("b", "com.example.b", 1)}}},
          {{"platform", "Lenovo"}, {"active", 1}, {"ads", {entry("c", "com.example.c")}}},
          {{"platform", "Apple"}, {"active", 0}, {"ads", {entry("d", "https://d.example.com", 1)}}}}}};
    world.pack("AdVerroConfiguration.json", value.dump());
    auto adVerro = world.make(Connection::OFFLINE);
    count(*adVerro);

    // The packaged copy is read within the call, so the count is already 1 with no turn of the
    // world. Amazon is not in the file, and its absence does not stop the completion.
    adVerro->init({"SorvaniGoogle", "Lenovo", "Apple", "Amazon"});
    EXPECT_EQ(completions, 1);
    ASSERT_TRUE(adVerro->getAds("SorvaniGoogle"));
    // By default only ads that are switched on are given; passing false gives all that were
    // loaded, here "a" and the hidden "b".
    EXPECT_EQ(adVerro->getAds("SorvaniGoogle")->size(), 1u);
    EXPECT_EQ(adVerro->getAds("SorvaniGoogle", false)->size(), 2u);
    EXPECT_FALSE(adVerro->getAds("Lenovo")) << "a platform that is off shows nothing";
    EXPECT_TRUE(adVerro->isLoaded("Lenovo"));
    // No list and an empty list are different answers: Lenovo is off and gives none, while Apple
    // is on with its one ad hidden and gives an empty one.
    ASSERT_TRUE(adVerro->getAds("Apple"));
    EXPECT_TRUE(adVerro->getAds("Apple")->empty()) << "on, with nothing shown";
    EXPECT_FALSE(adVerro->getAds("Amazon"));
    EXPECT_EQ(adVerro->getResourcePath(), "adVerro/Resources/");
    EXPECT_EQ(adVerro->getGameGraphicPath("Apple"), "adVerro/Apple/");

    adVerro->setSystemActivity("Lenovo", true);
    adVerro->setSystemActivity("Amazon", true);
    EXPECT_TRUE(adVerro->getSystemActivity("Lenovo"));
    EXPECT_FALSE(adVerro->getSystemActivity("Amazon")) << "only a loaded platform has a switch";

    // Loaded platforms are never read again, even when the file changes.
    world.pack("AdVerroConfiguration.json", configuration("SorvaniGoogle", {}).dump());
    // The new file has no ads for this platform, yet two are still there afterwards. With nothing
    // left to load, init completes at once.
    adVerro->init({"SorvaniGoogle"});
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(adVerro->getAds("SorvaniGoogle", false)->size(), 2u);
}

TEST_F(AdVerroTest, OnlineTheServerServesLaterAndAMissingPlatformIsAskedForAgain)
{
    // The reply holds Sorvani only, so Samsung stays unloaded although the load itself completes.
    world.serve("AdVerroConfiguration.json", configuration("Sorvani", {entry("a", "com.example.a")}).dump());
    auto adVerro = world.make(Connection::ONLINE);
    count(*adVerro);

    adVerro->init({"Sorvani", "Samsung"});
    EXPECT_EQ(completions, 0) << "a request never completes inside the call";
    ASSERT_TRUE(world.turnUntil([&] { return completions == 1; }));
    EXPECT_EQ(adVerro->getAds("Sorvani")->size(), 1u);
    EXPECT_FALSE(adVerro->isLoaded("Samsung"));
    EXPECT_EQ(adVerro->getResourcePath(), world.base() + "Resources/");

    // Samsung is still missing, so this makes a second request. The init for Sorvani after it
    // finds the platform loaded and completes inside the call, leaving the request count at 2.
    adVerro->init({"Samsung"});
    ASSERT_TRUE(world.turnUntil([&] { return completions == 2; }));
    EXPECT_EQ(world.asked("AdVerroConfiguration.json"), 2);
    adVerro->init({"Sorvani"});
    EXPECT_EQ(completions, 3);
    EXPECT_EQ(world.asked("AdVerroConfiguration.json"), 2);

    // Two requests while a load runs start two loads, each of which completes once; both read the latest list.
    adVerro->init({"Samsung", "Google"});
    adVerro->init({"Sorvani", "Google"});
    // Google is missing for both calls, so the completions go from 3 to 5 and the requests from 2
    // to 4.
    ASSERT_TRUE(world.turnUntil([&] { return completions == 5; }));
    EXPECT_EQ(world.asked("AdVerroConfiguration.json"), 4);
}

/// `depth` arrays, one inside the other.
std::string nested(std::size_t depth)
{
    // A depth of 3 gives [[[]]], which is valid JSON, so only a limit on depth can refuse it.
    return std::string(depth, '[') + std::string(depth, ']');
}

/// A configuration that would load Sorvani's one ad, with `extra` beside its list.
std::string withExtra(const std::string& extra)
{
    const std::string good = configuration("Sorvani", {entry("a", "com.example.a")}).dump();
    // Cuts the closing brace off the dumped object, adds the new member and closes it again. The
    // text in `extra` goes in as it is, so it must already be JSON; a string has to bring its own
    // quotes.
    return good.substr(0, good.size() - 1) + R"(,"extra":)" + extra + "}";
}

TEST_F(AdVerroTest, ABrokenConfigurationIsToldAndFiresNothing)
{
    // `put` prepares the world before the model is made, and `told` is a fragment to look for
    // among the told lines, not a whole line.
    struct Case {
        const char* name;
        Connection connection;
        std::function<void(PromotionServer&)> put;
        const char* told;
    };
    const std::vector<Case> cases{
        {"no reply", Connection::ONLINE, [](PromotionServer&) {}, "Can't load AdVerroConfiguration.json"},
        {"not JSON", Connection::ONLINE, [](PromotionServer& w) { w.serve("AdVerroConfiguration.json", "{oops"); },
         "not JSON"},
        {"no list", Connection::ONLINE,
         [](PromotionServer& w) { w.serve("AdVerroConfiguration.json", R"({"adVerro": 3})"); }, "no adVerro list"},
        // A reply that would load but for what it carries beside: read without limits, it served its ads.
        {"nested too deep", Connection::ONLINE,
         [](PromotionServer& w) { w.serve("AdVerroConfiguration.json", withExtra(nested(1000))); },
         "the reply is not JSON: JSON nested deeper than"},
        {"too large", Connection::ONLINE,
         [](PromotionServer& w) {
             // The string alone is as long as the limit, so its quotes and the configuration
             // around it take the reply over.
             w.serve("AdVerroConfiguration.json",
                     withExtra('"' + std::string(AdVerroUtils::MAX_CONFIGURATION_BYTES, 'x') + '"'));
         },
         "bytes is more than the"},
        {"no packaged copy", Connection::OFFLINE, [](PromotionServer&) {}, "WHILE TRYING DOWNLOAD FROM: (adVerro/"},
        {"broken packaged copy", Connection::OFFLINE,
         [](PromotionServer& w) { w.pack("AdVerroConfiguration.json", "[1,"); }, "ERROR: (not JSON: "},
        {"packaged copy nested too deep", Connection::OFFLINE,
         [](PromotionServer& w) { w.pack("AdVerroConfiguration.json", withExtra(nested(1000))); },
         "JSON nested deeper than"},
    };
    for (const auto& test : cases) {
        // Each case has a world of its own, so a line told in one case cannot satisfy the next.
        PromotionServer each;
        test.put(each);
        auto adVerro = each.make(test.connection);
        int fired = 0;
        adVerro->onInitComplete.connect(*adVerro, [&] { ++fired; });
        adVerro->init({"Sorvani"});
        // The result is not used here because the expectation below makes the same check and names
        // the case when it fails.
        each.turnUntil([&] { return each.told(test.told); });
        EXPECT_TRUE(each.told(test.told)) << test.name;
        EXPECT_EQ(fired, 0) << test.name;
        EXPECT_FALSE(adVerro->isLoaded("Sorvani")) << test.name;
        if (test.connection == Connection::ONLINE) {
            // The next load reads what the server serves then, as though nothing had happened.
            each.serve("AdVerroConfiguration.json", configuration("Sorvani", {entry("a", "com.example.a")}).dump());
            // A failed load must not leave the platform marked as loaded or in progress, or this
            // init would ask for nothing. The count reaching exactly 1 also shows that the failed
            // load did not complete late.
            adVerro->init({"Sorvani"});
            EXPECT_TRUE(each.turnUntil([&] { return fired == 1; })) << test.name;
            EXPECT_TRUE(adVerro->isLoaded("Sorvani")) << test.name;
        }
    }
}

TEST_F(AdVerroTest, PicturesComeFromTheBaseOfTheMomentAndAreCachedByName)
{
    world.serve("AdVerroConfiguration.json", configuration("Sorvani", {}).dump());
    auto adVerro = world.make(Connection::PROBED);
    // The connection has to be seen as up before the listener is added, so that `changes` counts
    // only the later drop.
    ASSERT_TRUE(world.turnUntil([&] { return adVerro->internetConnectionAvailable(); }));
    int changes = 0;
    adVerro->onInternetStatusChanged.connect(*adVerro, [&] { ++changes; });
    auto& cache = adVerro->graphicsMgr();
    bool served = false;
    // Folders and names are given in pairs, one folder for each picture. The folder is asked for
    // at the moment of the call, so this batch goes to the server and the one after the drop goes
    // to the package.
    auto fromServer = cache.loadAssets({adVerro->getResourcePath()}, {"arrow_left.png"}, [&] { served = true; });
    ASSERT_TRUE(world.turnUntil([&] { return served; }));
    EXPECT_EQ(world.asked("Resources/arrow_left.png"), 1);

    world.setOnline(false);
    ASSERT_TRUE(world.turnUntil([&] { return !adVerro->internetConnectionAvailable(); }));
    EXPECT_EQ(changes, 1);
    // The same getter now answers with the packaged folder, so a path kept from before the change
    // would point to the wrong place.
    EXPECT_EQ(adVerro->getGameGraphicPath("Sorvani"), "adVerro/Sorvani/");
    EXPECT_TRUE(cache.hasAsset("arrow_left.png")) << "what came from the server is still used";
    bool packaged = false;
    auto fromPackage = cache.loadAssets({adVerro->getResourcePath()}, {"arrow_right.png"}, [&] { packaged = true; });
    ASSERT_TRUE(world.turnUntil([&] { return packaged; }));
    // The server was never asked for this picture, so it can only have come from the package.
    EXPECT_EQ(world.asked("Resources/arrow_right.png"), 0);
    EXPECT_TRUE(cache.hasAsset("arrow_right.png"));
}

TEST_F(AdVerroTest, ABatchWithAFailedPictureNeverCallsBackAndAWithdrawnOneLoadsNothing)
{
    auto adVerro = world.make(Connection::ONLINE);
    auto& cache = adVerro->graphicsMgr();
    bool called = false;
    const std::string folder = adVerro->getResourcePath();
    // One good and one missing picture share a batch, and the good one must not be enough to fire
    // the callback.
    auto broken = cache.loadAssets({folder, folder}, {"arrow_left.png", "missing.png"}, [&] { called = true; });
    ASSERT_TRUE(world.turnUntil([&] { return world.told("Can't load assets !"); }));
    // The failure may be told while the other picture is still under way, so the batch is left to
    // finish before the callback is judged.
    world.turnUntil([&] { return !broken.pending(); });
    EXPECT_FALSE(called);
    EXPECT_FALSE(cache.hasAsset("missing.png"));

    auto withdrawn = cache.loadAssets({folder}, {"play_now_button.png"}, [&] { called = true; });
    // Withdrawn before the world turns, so the request must leave the queue at once and not when
    // its reply comes.
    withdrawn.cancel();
    EXPECT_EQ(world.images().pending(), 0u);
    // This condition never holds, so the world turns until it gives up, which gives a late
    // callback every chance to show itself.
    world.turnUntil([] { return false; });
    EXPECT_FALSE(called);
    EXPECT_FALSE(cache.hasAsset("play_now_button.png"));
}

}  // namespace
}  // namespace games::testing
