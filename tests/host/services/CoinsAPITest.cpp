/*
 * Runs CoinsAPI against a scripted server and checks the requests it sends, the state it keeps and
 * the trace lines it writes. SetUp scripts the usual replies, and signIn logs in and waits for the
 * balance and app list that follow; a test then changes the answer for a path before it makes its
 * next request. Tests wait by polling the client until a condition holds. The server's record of
 * requests keeps growing, so counts include those made by signing in.
 */
#include "host/services/CoinsAPI.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServiceServer.h"

namespace host {
namespace {

using testing::ServiceServer;

// The account's device differs from the one sent at sign-in, so the targets show which of the two
// a request carries. The extra field "x" lets a test see that onAuth is given the whole reply.
constexpr const char* SIGN_IN = R"({"auth_hash":"tok3n-secret","username":"Wren","device_id":"acct-device-77","x":1})";

class CoinsAPITest : public ::testing::Test {
protected:
    void SetUp() override
    {
        server.answer("/api/loginFromDevice", 200, SIGN_IN);
        // Ids and amounts come as numbers or as text. The id 7 is looked up as "7", while each
        // amount keeps its JSON type: 5 stays a number and "12" stays text.
        server.answer("/api/balance", 200, R"([{"currency_id":"gold","amount":5},{"currency_id":7,"amount":"12"}])");
        server.answer("/api/getInstalledApps", 200, R"([{"app_id":"app.one"},{"app_id":"app.two"}])");
    }

    // Waits for exactly two currencies, so a test that scripts another balance before signing in
    // must keep two entries in it. Other requests may still be pending on return.
    void signIn()
    {
        coins.loginFromDevice("tovid-device-1", 9);
        ASSERT_TRUE(testing::pollUntil(http, [&] { return coins.apps().has_value() && coins.balance().size() == 2; }));
    }

    // The whole targets, query included and in the order seen, so a comparison also pins the order
    // and encoding of the parameters.
    std::vector<std::string> targets(const std::string& path) const
    {
        std::vector<std::string> found;
        for (const auto& request : server.seen(path)) {
            found.push_back(request.target);
        }
        return found;
    }

    // The order of these members matters: coins is built last, from the ones above it, and
    // destroyed first, while they still exist.
    ServiceServer server;
    runtime::HttpClient http{testing::quickOptions()};
    std::vector<std::string> traces;
    ServiceLog log{[this](std::string_view line) { traces.emplace_back(line); }, {}};
    CoinsAPI coins{http, server.base(), log};
};

TEST_F(CoinsAPITest, SigningInAsksForBalanceAndAppsUnderTheAccountsDevice)
{
    std::vector<nlohmann::json> auths;
    // Set before signIn, since the reply that fires it arrives in there.
    coins.onAuth = [&](const nlohmann::json& reply) { auths.push_back(reply); };
    signIn();

    EXPECT_EQ(targets("/api/loginFromDevice"), std::vector<std::string>{"/api/loginFromDevice?device=tovid-device-1"});
    EXPECT_EQ(targets("/api/balance"),
              std::vector<std::string>{"/api/balance?device=acct-device-77&auth=tok3n-secret"});
    EXPECT_EQ(targets("/api/getInstalledApps"),
              std::vector<std::string>{"/api/getInstalledApps?device=acct-device-77&auth=tok3n-secret"});
    ASSERT_EQ(auths.size(), 1U);
    EXPECT_EQ(auths[0], nlohmann::json::parse(SIGN_IN));
    EXPECT_TRUE(coins.loggedIn());
    EXPECT_EQ(coins.username(), "Wren");
    EXPECT_EQ(coins.balance().at("gold"), 5);
    EXPECT_EQ(coins.balance().at("7"), "12");
    EXPECT_EQ(*coins.apps(), (std::vector<std::string>{"app.one", "app.two"}));
    // Searches for fragments, so a line that shows only part of the token or of either device id
    // fails as well.
    for (const auto& line : traces) {
        EXPECT_EQ(line.find("tok3n"), std::string::npos) << line;
        EXPECT_EQ(line.find("device-1"), std::string::npos) << line;
        EXPECT_EQ(line.find("device-77"), std::string::npos) << line;
    }
}

TEST_F(CoinsAPITest, TransfersAskForTheBalanceAgainBeforeTheCallerHears)
{
    signIn();
    // Leaves out currency 7 on purpose; the last check of the test relies on it.
    server.answer("/api/balance", 200, R"([{"currency_id":"gold","amount":8}])");
    struct Case {
        int status;
        std::string body;
        bool succeeds;
        std::string trace;
    };
    // Both replies have status 200, so the "error" field alone decides: null counts as success, a
    // text as failure.
    const std::vector<Case> cases = {
        {200, R"({"error":null,"ok":1})", true, "Succesful Transfer"},
        {200, R"({"error":"not enough"})", false, "Transfer Error not enough"},
    };
    for (const auto& each : cases) {
        server.answer("/api/spendCurrency", each.status, each.body);
        // Counted anew in each round, as the requests of earlier rounds stay on the server's
        // record.
        const auto balancesBefore = server.seen("/api/balance").size();
        int heard = 0;
        std::size_t pendingWhenHeard = 0;
        const auto hear = [&](const nlohmann::json& reply) {
            EXPECT_EQ(reply, nlohmann::json::parse(each.body));
            // Read inside the callback: 1 means that the transfer itself is over and the new
            // balance request is already on its way.
            pendingWhenHeard = coins.api().pending();
            ++heard;
        };
        // Only the callback that the case expects is passed and the other is null, so heard can
        // reach 1 only by the right path.
        coins.spendCurrency("gold", 3, "hint bought", "shop", each.succeeds ? ApiClient::Reply(hear) : nullptr,
                            each.succeeds ? nullptr : ApiClient::Reply(hear));
        ASSERT_TRUE(testing::pollUntil(http, [&] { return coins.api().pending() == 0; }));
        EXPECT_EQ(server.seen("/api/balance").size(), balancesBefore + 1);
        EXPECT_EQ(heard, 1) << each.body;
        EXPECT_EQ(pendingWhenHeard, 1U) << each.body;
        EXPECT_NE(std::find(traces.begin(), traces.end(), each.trace), traces.end()) << each.trace;
    }
    EXPECT_EQ(targets("/api/spendCurrency")[0], "/api/spendCurrency?device=acct-device-77&auth=tok3n-secret"
                                                "&currency=gold&amount=3&reason=hint%20bought&trigger=shop&game_id=1");
    EXPECT_EQ(coins.balance().at("gold"), 8);
    EXPECT_EQ(coins.balance().at("7"), "12") << "a currency the reply leaves out keeps its amount";
}

TEST_F(CoinsAPITest, NothingNeedingAnAccountIsSentBeforeSignIn)
{
    int heard = 0;
    const auto hear = [&](const nlohmann::json&) { ++heard; };
    // The same function serves for success and failure, so a count of zero rules out both.
    coins.grantCurrency("gold", 1, "r", "t", hear, hear);
    coins.spendCurrency("gold", 1, "r", "t", hear, hear);
    coins.requestBalance();
    coins.getInstalledApps();
    coins.grantAppInstall("app.one");
    // Zero pending shows that nothing was queued; the short poll after it gives anything sent late
    // the time to reach the server.
    EXPECT_EQ(coins.api().pending(), 0U);
    testing::pollFor(http, std::chrono::milliseconds(20));
    EXPECT_EQ(server.count(), 0U);
    EXPECT_EQ(heard, 0);
    EXPECT_FALSE(coins.loggedIn());
}

TEST_F(CoinsAPITest, AnInstallIsClaimedOnlyForAnAppTheAccountLacks)
{
    // The service as it stands once it has granted the claim: each list it gives out holds the new app.
    const char* apps = R"([{"app_id":"app.one"},{"app_id":"app.new"}])";
    // Doubled braces stand for literal ones in fmt, and the single pair takes the list. The
    // claim's reply thus holds the same apps as the list path.
    server.answer("/api/grantAppInstall", 200,
                  fmt::format(R"({{"apps":{},"balance":[{{"currency_id":"gold","amount":50}}]}})", apps));
    server.answer("/api/getInstalledApps", 200, apps);
    // The same gold amount as in the claim's reply, so the check for 50 does not depend on which
    // of the two arrives last.
    server.answer("/api/balance", 200, R"([{"currency_id":"gold","amount":50},{"currency_id":7,"amount":"12"}])");
    // The host claims from its sign-in callback, before any app list has arrived.
    coins.onAuth = [&](const nlohmann::json&) { coins.grantAppInstall("app.new"); };
    // The claim has to go out while no list is known. The list on its way already holds "app.new",
    // so a claim held back until it arrived would be dropped.
    signIn();
    // signIn does not wait for the claim, which may still be in the air.
    ASSERT_TRUE(testing::pollUntil(http, [&] { return coins.api().pending() == 0; }));
    EXPECT_EQ(coins.balance().at("gold"), 50);

    coins.grantAppInstall("app.new");
    coins.grantAppInstall("app.one");
    EXPECT_EQ(coins.api().pending(), 0U) << "no claim is sent for an app in the list";
    coins.grantAppInstall("app.three");
    EXPECT_EQ(coins.api().pending(), 1U);
    ASSERT_TRUE(testing::pollUntil(http, [&] { return coins.api().pending() == 0; }));

    EXPECT_EQ(targets("/api/grantAppInstall"),
              (std::vector<std::string>{
                  "/api/grantAppInstall?device=acct-device-77&auth=tok3n-secret&app_id=app.new&game_id=1",
                  "/api/grantAppInstall?device=acct-device-77&auth=tok3n-secret&app_id=app.three&game_id=1"}));
}

TEST_F(CoinsAPITest, AReplyToAnOlderRequestNeverOverwritesANewerOne)
{
    signIn();
    const auto showsFresh = [&] {
        return coins.balance().at("gold") == 9 && *coins.apps() == std::vector<std::string>{"app.fresh"};
    };
    // The first balance and app list are answered only after the second ones have been.
    server.answer("/api/balance", 200, R"([{"currency_id":"gold","amount":1}])");
    server.answer("/api/getInstalledApps", 200, R"([{"app_id":"app.old"}])");
    server.misbehave("/api/balance", testing::Misbehaviour::Trickle);
    server.misbehave("/api/getInstalledApps", testing::Misbehaviour::Trickle);
    coins.requestBalance();
    coins.getInstalledApps();
    // The count of two includes the request made at sign-in. The slow requests must have reached
    // the server before the answers change below, or they could be given the new ones.
    ASSERT_TRUE(testing::pollUntil(http, [&] {
        return server.seen("/api/balance").size() == 2 && server.seen("/api/getInstalledApps").size() == 2;
    }));
    server.answer("/api/balance", 200, R"([{"currency_id":"gold","amount":9}])");
    server.answer("/api/getInstalledApps", 200, R"([{"app_id":"app.fresh"}])");
    coins.requestBalance();
    coins.getInstalledApps();
    ASSERT_TRUE(testing::pollUntil(http, showsFresh));

    // Lets the held replies go. Once nothing is pending, the old amount of 1 and "app.old" have
    // come in too, and the last check shows that they changed nothing.
    server.release();
    ASSERT_TRUE(testing::pollUntil(http, [&] { return coins.api().pending() == 0; }));
    EXPECT_TRUE(showsFresh());
}

TEST_F(CoinsAPITest, AmountsAreFormattedByTheirCurrencysSchema)
{
    // "gold" is listed twice and the later entry holds: 12 becomes "$12", not "G 12 coins".
    server.answer("/api/getCurrencySchemas", 200,
                  R"([{"currency":"gold","prefix":"G ","suffix":" coins"},{"currency":"gems","prefix":"#","suffix":""},
                      {"currency":"gold","prefix":"$","suffix":""}])");
    // With no schemas yet, the amount comes back bare, as it does below for "stars", which no
    // schema names.
    EXPECT_EQ(coins.formatCurrency("gold", "12"), "12");
    coins.getCurrencySchemas();
    ASSERT_TRUE(testing::pollUntil(http, [&] { return !coins.currencies().empty(); }));

    // Asked for without signing in, so the query carries no device or token and is empty after its
    // question mark.
    EXPECT_EQ(targets("/api/getCurrencySchemas"), std::vector<std::string>{"/api/getCurrencySchemas?"});
    EXPECT_EQ(coins.formatCurrency("gold", "12"), "$12");
    EXPECT_EQ(coins.formatCurrency("gems", "3"), "#3");
    EXPECT_EQ(coins.formatCurrency("stars", "4"), "4");
}

}  // namespace
}  // namespace host
