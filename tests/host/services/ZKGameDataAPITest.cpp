#include "host/services/ZKGameDataAPI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServiceServer.h"

namespace host {
namespace {

using testing::ServiceServer;

class ZKGameDataAPITest : public ::testing::Test {
protected:
    ZKGameDataAPI makeClient(std::string base)
    {
        return ZKGameDataAPI(
            http, std::move(base), [this] { return wallMs; }, log);
    }

    ServiceServer server;
    runtime::HttpClient http{testing::quickOptions()};
    double wallMs = 0;
    std::vector<std::string> traces;
    ServiceLog log{[this](std::string_view line) { traces.emplace_back(line); }, {}};
};

TEST_F(ZKGameDataAPITest, StatisticsCarryTheirKeysInOrderWithDataEncodedWhole)
{
    server.answer("/api/logStat", 200, R"({"ok":true})");
    auto client = makeClient(server.base());
    client.init("app.one", "dev ice/1", "googleplay");
    client.logStat(ZKGameDataAPI::STAT_MOREGAMES_OPEN);
    client.logStat(ZKGameDataAPI::STAT_HANDLE_URL, "play.example/store?id=a&b=c/d");
    ASSERT_TRUE(testing::pollUntil(http, [&] { return server.count() == 2; }));

    const auto seen = server.seen("/api/logStat");
    ASSERT_EQ(seen.size(), 2U);
    std::vector<std::string> targets{seen[0].target, seen[1].target};
    std::sort(targets.begin(), targets.end());
    EXPECT_EQ(targets[0], "/api/logStat?game_id=app.one&device=dev%20ice%2F1&context=googleplay&stat=3");
    EXPECT_EQ(targets[1], "/api/logStat?game_id=app.one&device=dev%20ice%2F1&context=googleplay&stat=6"
                          "&data=play.example%2Fstore%3Fid%3Da%26b%3Dc%2Fd");
    EXPECT_EQ(seen[0].method, "GET");
    EXPECT_TRUE(seen[0].body.empty());
}

TEST_F(ZKGameDataAPITest, SubscriptionSendsANameOnlyWhenThereIsOne)
{
    server.answer("/api/subscribe", 200, "{}");
    auto client = makeClient(server.base());
    client.init("app", "device-1234", "amazon");
    client.subscribe("ann@example.org");
    ASSERT_TRUE(testing::pollUntil(http, [&] { return server.count() == 1; }));
    client.subscribe("bob@example.org", "Bob B");
    ASSERT_TRUE(testing::pollUntil(http, [&] { return server.count() == 2; }));

    const auto seen = server.seen("/api/subscribe");
    EXPECT_EQ(seen[0].target, "/api/subscribe?game_id=app&device=device-1234&context=amazon&email=ann%40example.org");
    EXPECT_EQ(seen[1].target,
              "/api/subscribe?game_id=app&device=device-1234&context=amazon&email=bob%40example.org&name=Bob%20B");
    ASSERT_EQ(traces.size(), 2U);
    EXPECT_NE(traces[0].find("device=*******1234&context=amazon&email=a***@example.org"), std::string::npos);
    EXPECT_NE(traces[1].find("email=b***@example.org&name=Bob%20B"), std::string::npos);
    for (const auto& line : traces) {
        EXPECT_EQ(line.find("device-1234"), std::string::npos) << line;
        EXPECT_EQ(line.find("ann"), std::string::npos) << line;
        EXPECT_EQ(line.find("bob"), std::string::npos) << line;
    }
}

TEST_F(ZKGameDataAPITest, RefusesToSendBeforeInit)
{
    auto client = makeClient(server.base());
    EXPECT_THROW(client.logStat(ZKGameDataAPI::STAT_APP_STARTED), std::logic_error);
    EXPECT_THROW(client.subscribe("a@b.c"), std::logic_error);
    testing::pollFor(http, std::chrono::milliseconds(50));
    EXPECT_EQ(server.count(), 0U);
}

TEST_F(ZKGameDataAPITest, RepliesWithAnErrorMemberFailEvenWhenItIsNull)
{
    struct Case {
        std::string body;
        bool succeeds;
    };
    const std::vector<Case> cases = {
        {R"({"error":null})", false},
        {R"({"error":"bad stat"})", false},
        {R"({"status":"ok","list":[1,2]})", true},
    };
    auto client = makeClient(server.base());
    client.init("app", "d", "desktop");
    for (const auto& each : cases) {
        server.answer("/api/logStat", 200, each.body);
        std::vector<nlohmann::json> successes;
        std::vector<nlohmann::json> errors;
        client.logStat(
            ZKGameDataAPI::STAT_APP_STARTED, {}, [&](const nlohmann::json& reply) { successes.push_back(reply); },
            [&](const nlohmann::json& reply) { errors.push_back(reply); });
        ASSERT_TRUE(testing::pollUntil(http, [&] { return successes.size() + errors.size() == 1; })) << each.body;
        testing::pollFor(http, std::chrono::milliseconds(20));
        const auto& heard = each.succeeds ? successes : errors;
        ASSERT_EQ(heard.size(), 1U) << each.body;
        EXPECT_EQ(heard.front(), nlohmann::json::parse(each.body));
    }
}

TEST_F(ZKGameDataAPITest, PickedGamesAreReportedUnderTheirOwnIdWithTheirRunningTime)
{
    server.answer("/api/logStat", 200, "{}");
    auto client = makeClient(server.base());
    client.init("hub", "d1", "desktop", true);
    wallMs = 10'000;
    client.comboGameLoaded("ashgrove");
    ASSERT_TRUE(testing::pollUntil(http, [&] { return server.count() == 1; }));
    client.logStat(ZKGameDataAPI::STAT_GAME_PLAY);
    ASSERT_TRUE(testing::pollUntil(http, [&] { return server.count() == 2; }));
    wallMs = 72'999;
    client.unloadComboGame();
    client.unloadComboGame();
    ASSERT_TRUE(testing::pollUntil(http, [&] { return server.count() == 3; }));
    testing::pollFor(http, std::chrono::milliseconds(30));

    const auto seen = server.seen("/api/logStat");
    ASSERT_EQ(seen.size(), 3U);
    EXPECT_EQ(seen[0].target, "/api/logStat?game_id=hub&device=d1&context=desktop&stat=31&data=ashgrove");
    EXPECT_EQ(seen[1].target, "/api/logStat?game_id=ashgrove&device=d1&context=desktop&stat=8");
    EXPECT_EQ(seen[2].target, "/api/logStat?game_id=hub&device=d1&context=desktop&stat=32&data=ashgrove%2C62");
    EXPECT_EQ(client.gameId(), "hub");
}

TEST_F(ZKGameDataAPITest, ASecondLoadWithoutUnloadIsTracedAndTimedFromItself)
{
    server.answer("/api/logStat", 200, "{}");
    auto client = makeClient(server.base());
    client.init("hub", "d1", "desktop", true);
    client.comboGameLoaded("ashgrove");
    wallMs = 5000;
    client.comboGameLoaded("fernhollow");
    wallMs = 5400;
    client.unloadComboGame();
    ASSERT_TRUE(testing::pollUntil(http, [&] { return server.count() == 3; }));

    EXPECT_NE(std::find(traces.begin(), traces.end(),
                        "[ZKGameDataAPI] Bad game switch, no unload called for previous combo game."),
              traces.end());
    std::vector<std::string> targets;
    for (const auto& request : server.seen()) {
        targets.push_back(request.target);
    }
    EXPECT_NE(std::find(targets.begin(), targets.end(),
                        "/api/logStat?game_id=ashgrove&device=d1&context=desktop&stat=31&data=fernhollow"),
              targets.end());
    EXPECT_NE(std::find(targets.begin(), targets.end(),
                        "/api/logStat?game_id=hub&device=d1&context=desktop&stat=32&data=fernhollow%2C0"),
              targets.end());
}

TEST_F(ZKGameDataAPITest, OutsideTheHubPickedGamesSendNothing)
{
    auto client = makeClient(server.base());
    client.init("app", "d1", "desktop");
    client.comboGameLoaded("ashgrove");
    client.unloadComboGame();
    testing::pollFor(http, std::chrono::milliseconds(50));
    EXPECT_EQ(server.count(), 0U);
    EXPECT_EQ(client.gameId(), "app");
}

}  // namespace
}  // namespace host
