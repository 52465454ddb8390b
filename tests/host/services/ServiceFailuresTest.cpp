// Every client of the publisher's JSON services meets every way a service can fail: the app goes on, no call
// waits for the network, nothing the client keeps is lost, and the caller hears of the failure exactly once.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "ServiceServer.h"
#include "host/services/ZKCoinsAPI.h"
#include "host/services/ZKGameDataAPI.h"
#include "runtime/net/LoopbackServer.h"

namespace host {
namespace {

using testing::Misbehaviour;
using testing::ServiceServer;

// Refused and NoAddress are made by the base address that the clients are given; the other six are
// scripted on the server by `script`.
enum class Fault { Refused, NoAddress, Silence, ErrorStatus, CutOff, Garbage, WrongShape, Oversized };

// Names the fault in the scoped trace, so that a failed check tells which pairing of call and
// fault it belongs to.
std::string faultName(Fault fault)
{
    switch (fault) {
    case Fault::Refused:
        return "refused";
    case Fault::NoAddress:
        return "no address";
    case Fault::Silence:
        return "silence";
    case Fault::ErrorStatus:
        return "error status";
    case Fault::CutOff:
        return "cut-off body";
    case Fault::Garbage:
        return "garbage";
    case Fault::WrongShape:
        return "wrong shape";
    case Fault::Oversized:
        return "oversized";
    }
    return {};
}

/// One client's world: the server, the web client and both clients, with what they have said.
struct World {
    // The clients take `http` and `log`, so both must be declared above them: members are built in
    // order of declaration. The game-data clock stands still at 0.
    explicit World(const std::string& base)
        : gameData(
              http, base, [] { return 0.0; }, log),
          coins(http, base, log)
    {
        // Only the game-data client is made ready here. The coins client stays signed out until a
        // test calls `loginFromDevice`.
        gameData.init("app", "device-4321", "googleplay");
    }

    // Counts over everything traced since the World was built, so a caller interested in one call
    // has to subtract the count taken before it.
    int count(std::string_view prefix) const
    {
        return static_cast<int>(std::count_if(traces.begin(), traces.end(),
                                              [prefix](const std::string& line) { return line.starts_with(prefix); }));
    }
    // A snapshot of the coins client's state, taken before and after a fault and compared as JSON.
    // An app list that has not arrived shows as ["none"], which keeps it apart from one that
    // arrived empty. Of the schemas only the number is compared.
    nlohmann::json kept() const
    {
        return {{"loggedIn", coins.loggedIn()},
                {"user", coins.username()},
                {"balance", coins.balance()},
                {"apps", coins.apps().value_or(std::vector<std::string>{"none"})},
                {"schemas", coins.currencies().size()}};
    }

    runtime::HttpClient http{testing::quickOptions()};
    std::vector<std::string> traces;
    // The sink holds this World's address, so a World has to stay where it was built.
    ServiceLog log{[this](std::string_view line) { traces.emplace_back(line); }, {}};
    ZKGameDataAPI gameData;
    ZKCoinsAPI coins;
    // These two count only the callbacks handed over by `hearSuccess` and `hearFailure`; calls
    // without callbacks leave both at 0.
    int successes = 0;
    int failures = 0;
};

// One row of the table: a request, where it goes and how its failure shows. `goodBody` is also
// what the cut-off and oversized replies are made from, so that only the delivery is wrong, while
// `wrongShape` is well-formed JSON with the wrong content.
struct Call {
    std::string name;
    std::string path;
    std::string goodBody;
    std::string wrongShape;
    bool needsSignIn;
    std::function<void(World&)> start;
    /// The trace line by which a call without the caller's callbacks reports its failure, if it has no callbacks.
    std::string failureTrace;
};

const std::vector<Call>& calls()
{
    // Takes the World first and returns the callback second, because the table is built once and
    // each run has a World of its own. The callback refers to that World, which must outlive the
    // request.
    const auto hearSuccess = [](World& world) { return [&world](const nlohmann::json&) { ++world.successes; }; };
    const auto hearFailure = [](World& world) { return [&world](const nlohmann::json&) { ++world.failures; }; };
    // The rows capture the two helpers by copy, since the table outlives this function's locals.
    // Several wrong shapes begin well and go wrong later: the balance reply has a good gold entry,
    // then one without `currency_id`, so a client that stored entries as it read them would be
    // caught by the comparison of `kept`.
    static const std::vector<Call> all = {
        {"game-data statistic", "/api/logStat", "{}", "[1,2]", false,
         [=](World& w) { w.gameData.logStat(ZKGameDataAPI::STAT_APP_STARTED, "x", hearSuccess(w), hearFailure(w)); },
         ""},
        {"game-data subscription", "/api/subscribe", "{}", "\"subscribed\"", false,
         [=](World& w) { w.gameData.subscribe("a@b.org", "A", hearSuccess(w), hearFailure(w)); }, ""},
        {"coins sign-in", "/api/loginFromDevice", R"({"auth_hash":"h","username":"u","device_id":"d"})",
         R"({"auth_hash":"h","username":7,"device_id":"d"})", false, [](World& w) { w.coins.loginFromDevice("t", 1); },
         "[APICall] Error"},
        {"coins schemas", "/api/getCurrencySchemas", R"([{"currency":"gold","prefix":"G","suffix":""}])",
         R"([{"currency":"gold"},{"prefix":"x"}])", false, [](World& w) { w.coins.getCurrencySchemas(); },
         "[APICall] Error"},
        {"coins balance", "/api/balance", R"([{"currency_id":"gold","amount":1}])",
         R"([{"currency_id":"gold","amount":1},{"amount":2}])", true, [](World& w) { w.coins.requestBalance(); },
         "[APICall] Error"},
        {"coins grant", "/api/grantCurrency", "{}", "[]", true,
         [=](World& w) { w.coins.grantCurrency("gold", 5, "r", "t", hearSuccess(w), hearFailure(w)); }, ""},
        {"coins app list", "/api/getInstalledApps", R"([{"app_id":"a"}])", R"({"apps":[]})", true,
         [](World& w) { w.coins.getInstalledApps(); }, "AppsListError:"},
        {"coins install grant", "/api/grantAppInstall", R"({"apps":[],"balance":[]})", R"({"apps":[{"id":1}]})", true,
         [](World& w) { w.coins.grantAppInstall("new.app"); }, "[APICall] Error"},
    };
    return all;
}

// Replaces what the server says on the call's path. It has to run after the sign-in, which needs
// good replies from some of the same paths.
void script(ServiceServer& server, const Call& call, Fault fault)
{
    switch (fault) {
    case Fault::Refused:
    case Fault::NoAddress:
        break;
    case Fault::Silence:
        server.misbehave(call.path, Misbehaviour::Silence);
        break;
    case Fault::ErrorStatus:
        server.answer(call.path, 500, "Internal trouble", "text/plain");
        break;
    case Fault::CutOff:
        // The answer comes first because `answer` clears any misbehaviour set for the path; the
        // other way round the reply would arrive whole.
        server.answer(call.path, 200, call.goodBody);
        server.misbehave(call.path, Misbehaviour::CutOff);
        break;
    case Fault::Garbage:
        // The status is 200, so the body alone can tell the client that something is wrong.
        server.answer(call.path, 200, "<html>busy</html>", "text/html");
        break;
    case Fault::WrongShape:
        server.answer(call.path, 200, call.wrongShape);
        break;
    case Fault::Oversized:
        server.answer(call.path, 200, call.goodBody);
        server.misbehave(call.path, Misbehaviour::Oversized);
        break;
    }
}

// Eight calls meet eight faults, less the four calls that need a sign-in under the two unreachable
// faults: 64 - 8 = 56 runs.
TEST(ServiceFailuresTest, EveryClientHearsOfEveryFaultOnceAndKeepsWhatItHad)
{
    const std::vector<Fault> faults = {Fault::Refused, Fault::NoAddress, Fault::Silence,    Fault::ErrorStatus,
                                       Fault::CutOff,  Fault::Garbage,   Fault::WrongShape, Fault::Oversized};
    for (const auto& call : calls()) {
        for (const auto fault : faults) {
            const bool unreachable = fault == Fault::Refused || fault == Fault::NoAddress;
            if (call.needsSignIn && unreachable) {
                continue;  // nothing that needs an account can be asked of a service that never signed one in
            }
            SCOPED_TRACE(call.name + ", " + faultName(fault));
            // Each run has its own server and World, so no count or state carries over. The server
            // is declared first and therefore outlives the clients that talk to it.
            ServiceServer server;
            server.answer("/api/loginFromDevice", 200, R"({"auth_hash":"h","username":"u","device_id":"d"})");
            server.answer("/api/balance", 200, R"([{"currency_id":"gold","amount":1}])");
            server.answer("/api/getInstalledApps", 200, R"([{"app_id":"a"}])");
            std::string base = server.base();
            if (fault == Fault::Refused) {
                base = "http://127.0.0.1:" + std::to_string(runtime::testing::closedPort());
            } else if (fault == Fault::NoAddress) {
                base.clear();
            }
            World world(base);
            if (call.needsSignIn) {
                world.coins.loginFromDevice("t", 1);
                // Signing in also brings the app list. Waiting for it and then for an empty queue
                // keeps late sign-in replies from changing `kept` or adding traces after the
                // snapshot.
                ASSERT_TRUE(testing::pollUntil(world.http, [&] { return world.coins.apps().has_value(); }));
                ASSERT_TRUE(testing::pollUntil(world.http, [&] { return world.coins.api().pending() == 0; }));
            }
            script(server, call, fault);
            const auto before = world.kept();
            // An empty prefix would match every line, so calls that report through callbacks start
            // from 0 instead.
            const int tracedBefore = call.failureTrace.empty() ? 0 : world.count(call.failureTrace);

            const auto started = std::chrono::steady_clock::now();
            call.start(world);
            // A silent service answers only at the time-out: a call that waited for it would take that long.
            EXPECT_LT(std::chrono::steady_clock::now() - started,
                      std::chrono::milliseconds(testing::quickOptions().timeoutMs))
                << "no frame waits for the network";
            // Nothing has polled the web client since the call began, so a callback counted here
            // could only have run inside the call itself.
            EXPECT_EQ(world.failures + world.successes, 0) << "nothing is heard inside the call";
            const auto heard = [&] {
                return call.failureTrace.empty() ? world.failures : world.count(call.failureTrace) - tracedBefore;
            };
            ASSERT_TRUE(testing::pollUntil(world.http, [&] { return heard() > 0; }));
            // Goes on polling after the first report, so that a second one would have time to show
            // up.
            testing::pollFor(world.http, std::chrono::milliseconds(20));

            EXPECT_EQ(heard(), 1);
            EXPECT_EQ(world.successes, 0);
            // For a signed-in client this means the account, the gold balance of 1 and the app
            // list are as they were.
            EXPECT_EQ(world.kept(), before);
            if (fault == Fault::NoAddress) {
                EXPECT_EQ(world.http.socketsOpened(), 0U);
            }
        }
    }
}

}  // namespace
}  // namespace host
