// The publisher's services in a whole host: start-up, the hub, the picker and the games' call table reach every
// service at the one base address the driver's --services gives, and what they log hides the device ids, the
// e-mail addresses and the coins token.

#include <gtest/gtest.h>

#include "host/services/PublisherServices.h"
#include "host/services/WiredHostFixture.h"
#include "runtime/extensions/ExtensionStandIn.h"

namespace host::testing {
namespace {

// The two ids differ so that the checks can tell which one a service was sent: this one goes with
// the settings sync and the coins sign-in, the referral one with the game-data calls.
constexpr const char* TOVID = "device-1234abcd";
constexpr const char* REFERRAL_ID = "referral-device-5678";

/// A host like the hub tests' one, whose services are the publisher's, on a loopback server.
class WiringTest : public WiredHostFixture {
protected:
    // Puts the extension, the picker and every server reply in place before a test starts its
    // host, since start-up already sends requests.
    WiringTest()
    {
        platform.addExtension(std::string(ExtensionIds::REFERRAL), [](std::string_view function, const bridge::Args&) {
            return bridge::Value(function == "getDeviceID" ? REFERRAL_ID : "");
        });
        referral->answer("getDeviceID", REFERRAL_ID);
        referral->answer("getPackageName", "air.com.glimmerhall.hall");
        referral->answer("getReferral", runtime::ExtensionValue::array({"raw_referrer", "utm_source=hub"}));
        listExtensions({std::string(ExtensionIds::REFERRAL)});
        extensions->provide(referral);
        // Finds no file in the package, whatever path is asked for.
        http.setPackageReader([](const std::string&) { return std::optional<std::string>(); });
        modules.modules["combopicker"] = [] {
            ModuleContent content;
            content.size = {1024, 600};
            content.makeRoot = [] {
                auto root = runtime::make<runtime::Sprite>();
                root->setName("picker");
                for (const auto* name : {"content_ad300x250_feed1", "content_webview_news"}) {
                    auto marker = runtime::make<runtime::Sprite>();
                    marker->setName(name);
                    marker->graphics().beginFill(0);
                    marker->graphics().drawRect(0, 0, 300, 250);
                    marker->graphics().endFill();
                    root->addChild(marker);
                }
                return runtime::Ref<runtime::DisplayObject>(root);
            };
            return content;
        };
        // Serves both the GET that fetches the settings and the POST that pushes them back.
        server.answer("/", 200, R"({"subObjects":{"level":"4"}})");
        server.answer("/api/logStat", 200, "{}");
        server.answer("/api/logInstall", 200, "true", "text/plain");
        // The index names `day.xml`, so a request for that file shows that the index was read and
        // followed.
        server.answer("/daily_level/ghl/", 200, R"(<i><file name="day.xml" md5="d1"/></i>)", "text/xml");
        server.answer("/daily_level/ghl/day.xml", 200, "<day/>", "text/xml");
        server.answer("/selector/ads/", 200, "<adverts/>", "text/xml");
        server.answer("/newsfeed/amazon/news", 200, "<html><body>News</body></html>", "text/html");
        server.answer("/v/2/amazon/com.glimmerhall.hall/", 200, "<html><body>More</body></html>", "text/html");
        server.answer("/api/getCurrencySchemas", 200, "[]");
        // The reply gives a device id, `d9`, unlike the one sent. Later coins requests must carry
        // `d9` and this token, which shows that they use the reply.
        server.answer("/api/loginFromDevice", 200, R"({"auth_hash":"secret-token-1","username":"u","device_id":"d9"})");
        server.answer("/api/balance", 200, "[]");
        server.answer("/api/getInstalledApps", 200, "[]");
        server.answer("/api/grantAppInstall", 200, R"({"apps":[{"app_id":"com.glimmerhall.ashgrove"}],"balance":[]})");
        for (const auto* path : {"/api/grantCurrency", "/api/spendCurrency", "/api/subscribe"}) {
            server.answer(path, 200, "{}");
        }
    }

    /// Calls the game host's call-table entry `entry` as a game would.
    bridge::Value call(std::string_view entry, const bridge::Args& args)
    {
        const auto* operation = gameHost().callTable().find(entry);
        // An entry missing from the table gives an empty value instead of failing here; the test
        // then notices that the expected request or reply does not come.
        return operation ? (*operation)(args) : bridge::Value{};
    }

    /// Starts the host with every service at the loopback server, as `--services` does, or, given `gameDataOnly`,
    /// with only the game-data service there.
    void startWired(const Settings& settings, bool gameDataOnly = false)
    {
        // With `gameDataOnly` the address comes from the descriptor's build values and the host
        // gets no common base address; otherwise it is the reverse.
        startWiredHost(settings, gameDataOnly ? Settings{{"gameDataServer", server.base()}} : Settings{},
                       !gameDataOnly);
    }

    bool requested(const std::string& path) const { return !server.seen(path).empty(); }

    runtime::Ref<runtime::ExtensionStandIn> referral =
        runtime::make<runtime::ExtensionStandIn>(std::string(ExtensionIds::REFERRAL));
};

// Follows one session from start-up through the hub and the picker to the game's own calls, then
// checks what the server received and what was logged.
TEST_F(WiringTest, StartUpThePickerAndTheCallTableReachEveryService)
{
    startWired({{"mod", "multi"}, {"dup", "true"}, {"ctx", "amazon"}, {"dso", "volume,7"}, {"dbg", "logcat"}});
    // The advert and news requests come from the picker's two markers, so the picker is up before
    // the hub is asked for more games.
    ASSERT_TRUE(runUntil([&] { return requested("/selector/ads/") && requested("/newsfeed/amazon/news"); }));
    hub().showMoreGames();
    namespace E = bridge::Entries;
    call(E::COINS_INIT, {"com.glimmerhall.ashgrove", 3});
    // Everything read below has arrived; replies come in any order, so each is waited for.
    ASSERT_TRUE(runUntil([&] {
        return requested("/v/2/amazon/com.glimmerhall.hall/") && requested("/api/getInstalledApps") &&
               requested("/api/grantAppInstall") && requested("/api/balance") && requested("/api/logInstall") &&
               requested("/daily_level/ghl/day.xml") && server.seen("/api/logStat").size() >= 3 &&
               server.seen("/").size() >= 2;
    }));
    int replies = 0;
    const bridge::Callable hearReply = [&replies](const bridge::Args&) {
        ++replies;
        return bridge::Value{};
    };
    call(E::COINS_GRANT, {"gold", 5, "level", "end", hearReply, {}});
    call(E::COINS_SPEND, {"gold", 2, "hint", "tap", hearReply, {}});
    call(E::GAMEDATA_SUBSCRIBE_EMAIL, {"ann@example.org", "Ann", hearReply, {}});
    call(E::GAMEDATA_LOG_STAT, {5, "ad&1", hearReply, {}});
    // Each of the four calls has to reply once; a missing reply lets the wait run out and fails
    // the test here.
    ASSERT_TRUE(runUntil([&] { return replies == 4; }));

    // The record is in order of arrival, so the fetch is at 0 and the push at 1.
    const auto fetch = server.seen("/")[0];
    EXPECT_EQ(fetch.method, "GET");
    EXPECT_EQ(fetch.header("dso-tovid"), TOVID);
    EXPECT_EQ(fetch.header("dso-ctx"), "amazon");
    const auto push = server.seen("/")[1];
    EXPECT_EQ(push.method, "POST") << "the first sync writes the defaults and flushes";
    // The push joins both sources: level 4 from the server's reply and volume 7 from the `dso`
    // setting.
    EXPECT_EQ(nlohmann::json::parse(push.body), (nlohmann::json{{"level", "4"}, {"volume", "7"}}));

    // Statistics may arrive in any order, so the targets are collected and searched instead of
    // being compared by position.
    std::vector<std::string> stats;
    for (const auto& request : server.seen("/api/logStat")) {
        stats.push_back(request.target);
    }
    // The query part shared by the game-data calls. The device in it is the referral extension's
    // id. In the last target below, `ad&1` has become `ad%261`; a bare & would have ended the
    // value and begun another parameter.
    const std::string identity = "game_id=com.glimmerhall.hall&device=referral-device-5678&context=amazon";
    for (const auto& expected :
         {"/api/logStat?" + identity + "&stat=36&data=" + TOVID, "/api/logStat?" + identity + "&stat=1",
          "/api/logStat?" + identity + "&stat=3", "/api/logStat?" + identity + "&stat=5&data=ad%261"}) {
        EXPECT_NE(std::find(stats.begin(), stats.end(), expected), stats.end()) << expected;
    }
    // Three from the start-up and the hub, plus the one logged through the call table.
    EXPECT_EQ(server.seen("/api/logStat").size(), 4U) << "an empty advert list sends no statistic 9";
    // Exactly one install is reported, and its device id travels in the body, not in the query.
    ASSERT_EQ(server.seen("/api/logInstall").size(), 1U);
    EXPECT_NE(server.seen("/api/logInstall")[0].body.find("device_id=referral-device-5678"), std::string::npos);
    EXPECT_EQ(server.seen("/daily_level/ghl/")[0].target, "/daily_level/ghl/");
    EXPECT_TRUE(requested("/daily_level/ghl/day.xml"));
    EXPECT_EQ(server.seen("/selector/ads/")[0].target, "/selector/ads/?d=amazon&g=feed1");
    // Signing in is the one coins request checked here that carries the device's own id; those
    // after it use the id and token from the reply.
    EXPECT_EQ(server.seen("/api/loginFromDevice")[0].target, std::string("/api/loginFromDevice?device=") + TOVID);
    EXPECT_EQ(server.seen("/api/balance")[0].target, "/api/balance?device=d9&auth=secret-token-1");
    // The app id is the one passed to `COINS_INIT` above.
    EXPECT_EQ(server.seen("/api/grantAppInstall")[0].target,
              "/api/grantAppInstall?device=d9&auth=secret-token-1&app_id=com.glimmerhall.ashgrove&game_id=1");
    EXPECT_EQ(server.seen("/api/grantCurrency")[0].target,
              "/api/grantCurrency?device=d9&auth=secret-token-1&currency=gold&amount=5&reason=level&trigger=end"
              "&game_id=1");
    EXPECT_EQ(server.seen("/api/spendCurrency")[0].target,
              "/api/spendCurrency?device=d9&auth=secret-token-1&currency=gold&amount=2&reason=hint&trigger=tap"
              "&game_id=1");
    // The address is encoded as well: @ arrives as %40.
    EXPECT_EQ(server.seen("/api/subscribe")[0].target,
              "/api/subscribe?" + identity + "&email=ann%40example.org&name=Ann");

    // The requests above did carry the e-mail address, both ids and the token, so their absence
    // from the traces shows that they are hidden and not merely unused.
    for (const auto& line : platform.traces) {
        EXPECT_EQ(line.find("ann@example.org"), std::string::npos) << line;
        EXPECT_EQ(line.find(TOVID), std::string::npos) << line;
        EXPECT_EQ(line.find(REFERRAL_ID), std::string::npos) << line;
        EXPECT_EQ(line.find("secret-token-1"), std::string::npos) << line;
    }
    for (const auto& line : systemLog) {
        EXPECT_EQ(line.find(TOVID), std::string::npos) << line;
    }
}

// Only the game-data address is given, in the build values, so the news request can reach the
// loopback server by that address alone.
TEST_F(WiringTest, ThePickersNewsPanelComesFromTheGameDataService)
{
    startWired({{"mod", "multi"}, {"ctx", "amazon"}, {"dso", "skip"}}, true);
    EXPECT_TRUE(runUntil([&] { return requested("/newsfeed/amazon/news"); }));
}

TEST_F(WiringTest, WithoutAddressesNoSocketIsOpenedAndTheHubGoesOn)
{
    // Stops the wall clock that the services read; the host's own time still moves on in
    // `runUntil`.
    clock = [] { return 0.0; };
    // Neither a base address nor a build value is given, so no service has anywhere to send a
    // request.
    startWiredHost({{"mod", "multi"}, {"dup", "true"}, {"ctx", "amazon"}}, {}, false);
    // The picker being loaded once shows that start-up got through without the services.
    ASSERT_TRUE(runUntil([&] { return std::count(modules.loads.begin(), modules.loads.end(), "combopicker") == 1; }));
    // These two actions lead to requests when addresses are given, as the first test shows, so
    // they are the ones to try without any.
    hub().showMoreGames();
    call(bridge::Entries::COINS_INIT, {"com.glimmerhall.ashgrove", 3});
    // Allows time for a request that was put off instead of dropped.
    pollFor(http, std::chrono::milliseconds(50));
    // The socket count covers every address; the server's count alone would miss a request sent
    // elsewhere.
    EXPECT_EQ(http.socketsOpened(), 0U);
    EXPECT_EQ(server.count(), 0U);
}

}  // namespace
}  // namespace host::testing
