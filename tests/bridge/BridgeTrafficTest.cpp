/*
 * Follows what passes through a connected bridge in each direction. Requests of the game leave
 * either as commands, through the function given to `containerReady`, or as calls, through a table
 * of named entries that return an answer; messages of the host come back in and raise events. The
 * fixture completes the handshake and records commands and calls in separate lists, so a test can
 * also show that one kind did not turn into the other. The last parts cover failing entries and a
 * host that disposes of the bridge in the middle of a command.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bridge/BridgeClass.h"
#include "bridge/BridgeWords.h"
#include "bridge/ZKGameAPI.h"
#include "bridge/ZKGameEvent.h"

namespace {

using bridge::Args;
using bridge::Value;

// Serves both lists of the fixture. A recorded call leaves `gameId` empty, because table entries
// receive only their arguments.
struct Command {
    std::string word;
    std::string gameId;
    Args args;
};

/// A connected bridge whose host writes down every command and call.
class BridgeTraffic : public ::testing::Test {
protected:
    void SetUp() override
    {
        api = bridgeClass.create(nullptr, "com.example.fernhollow");
        bridgeClass.gameReady();
        // The word and the id come as views, so they are copied into strings that outlast the
        // call.
        bridgeClass.containerReady([this](std::string_view word, std::string_view gameId, const Args& args) {
            commands.push_back({std::string(word), std::string(gameId), args});
        });
        // Completing the handshake sends `zkGameReady`. Clearing it here lets each test count
        // commands from zero.
        commands.clear();
    }

    /// A table of entries that each record their name and arguments and answer `answer`.
    void offer(std::initializer_list<std::string_view> names, Value answer = {})
    {
        auto table = std::make_shared<bridge::CallTable>();
        for (auto name : names) {
            // The entry owns a string copy of its name and a copy of the answer, since both
            // outlive this function inside the table.
            table->add(name, [this, name = std::string(name), answer](const Args& args) {
                calls.push_back({name, "", args});
                return answer;
            });
        }
        bridgeClass.setCallTable(table);
    }

    bridge::BridgeClass bridgeClass;
    runtime::Ref<bridge::ZKGameAPI> api;
    std::vector<Command> commands;
    std::vector<Command> calls;
};

TEST_F(BridgeTraffic, EveryCommandCarriesItsWordGameIdAndArguments)
{
    using Api = bridge::ZKGameAPI;
    // Each row holds a request, the word it must send and the full arguments. Defaults are written
    // out, as the host receives them: `submitStat("stars", 7)` must arrive as four arguments,
    // "stars", 7, true and "max".
    const struct {
        std::function<void(Api&)> send;
        std::string_view word;
        Args args;
    } cases[] = {
        {[](Api& a) { a.log("hello"); }, "zkLog", {"hello"}},
        {[](Api& a) { a.showMoreGames(); }, "zkRequestShowMoreGames", {}},
        {[](Api& a) { a.setFrameRate(30); }, "zkSetFrameRate", {30}},
        {[](Api& a) { a.changeProfile(); }, "zkChangeProfile", {}},
        {[](Api& a) { a.openAppPurchasePage("com.example.briarstone"); },
         "openAppPurchasePage",
         {"com.example.briarstone"}},
        {[](Api& a) { a.showAd(12, 34); }, "zkShowAd", {12, 34}},
        {[](Api& a) { a.customCommand("show3rdpartyad"); }, "customCommand", {"show3rdpartyad"}},
        {[](Api& a) { a.showNextAd(); }, "zkShowNextAd", {}},
        {[](Api& a) { a.removeAd(); }, "zkRemoveAd", {}},
        {[](Api& a) { a.requestPause(); }, "zkRequestPauseGame", {}},
        {[](Api& a) { a.requestResume(); }, "zkRequestResumeGame", {}},
        {[](Api& a) { a.setStageQuality("high"); }, "zkSetStageQuality", {"high"}},
        {[](Api& a) { a.requestQuit(); }, "zkRequestQuitGame", {}},
        {[](Api& a) { a.submitStat("stars", 7); }, "zkReceiveStat", {"stars", 7, true, "max"}},
        {[](Api& a) { a.submitStat("time", 3, false, "min"); }, "zkReceiveStat", {"time", 3, false, "min"}},
        {[](Api& a) { a.showLeaderboard("board"); }, "zkShowLeaderBoard", {"board"}},
    };
    for (const auto& each : cases) {
        // Emptied for each row, so a size of 1 proves that the request sent exactly one command
        // and that the row is not judged by an earlier one.
        commands.clear();
        each.send(*api);
        ASSERT_EQ(commands.size(), 1U) << each.word;
        EXPECT_EQ(commands[0].word, each.word);
        EXPECT_EQ(commands[0].gameId, "com.example.fernhollow");
        EXPECT_EQ(commands[0].args, each.args) << each.word;
    }
    // Only the kind of stat differs from the accepted rows: "max" and "min" pass above, while
    // "average" is refused with an exception.
    EXPECT_THROW(api->submitStat("stars", 1, true, "average"), std::invalid_argument);
}

TEST_F(BridgeTraffic, EveryCallReachesItsEntryWithItsArguments)
{
    using Api = bridge::ZKGameAPI;
    // The entry's name may differ from the method's: `show3rdPartyAd` reaches `showAdvertisement`.
    // Arguments left out by the caller still arrive, so `grantCurrency` with four values gives its
    // entry six, the last two null.
    const struct {
        std::function<void(Api&)> call;
        std::string_view entry;
        Args args;
    } cases[] = {
        {[](Api& a) { a.isPackageInstalled("p"); }, "isPackageInstalled", {"p"}},
        {[](Api& a) { a.usingGameServices(); }, "usingGameServices", {}},
        {[](Api& a) { a.getGameServicesName(); }, "getGameServicesName", {}},
        {[](Api& a) { a.displayScoreboard("b"); }, "displayScoreboard", {"b"}},
        {[](Api& a) { a.hideScoreboard(); }, "hideScoreboard", {}},
        {[](Api& a) { a.submitScore("b", 1200, "x"); }, "submitScore", {"b", 1200, "x"}},
        {[](Api& a) { a.grantAchievement("a"); }, "grantAchievement", {"a"}},
        {[](Api& a) { a.showAchievements(); }, "showAchievements", {}},
        {[](Api& a) { a.hasAchievement("a"); }, "hasAchievement", {"a"}},
        {[](Api& a) { a.initChartBoost("id", "sig"); }, "initChartBoost", {"id", "sig"}},
        {[](Api& a) { a.chartBoostShowInterstitial(); }, "chartBoostShowInterstitial", {""}},
        {[](Api& a) { a.chartBoostShowMoreApps(); }, "chartBoostShowMoreApps", {}},
        {[](Api& a) { a.show3rdPartyAd("gameEnd"); }, "showAdvertisement", {"gameEnd", ""}},
        {[](Api& a) { a.getFilePath("f.xml"); }, "getFilePath", {"f.xml"}},
        {[](Api& a) { a.getConfigVariable("v"); }, "getConfigVariable", {"v"}},
        {[](Api& a) { a.initPocketChange("i"); }, "initPocketChange", {"i"}},
        {[](Api& a) { a.showRewardScreen(); }, "showRewardScreen", {}},
        {[](Api& a) { a.showShopScreen(); }, "showShopScreen", {}},
        {[](Api& a) { a.showMorePocketChangeGames(); }, "showMorePocketChangeGames", {}},
        {[](Api& a) { a.reportGameState("playing"); }, "reportGameState", {"playing"}},
        {[](Api& a) { a.showRewardsOverlay("a", "b"); }, "showRewardsOverlay", {"a", "b"}},
        {[](Api& a) { a.hideRewardsOverlay(); }, "hideRewardsOverlay", {}},
        {[](Api& a) { a.bridgeClass().coins().init("app", 4); }, "coinsInit", {"app", 4}},
        {[](Api& a) { a.bridgeClass().coins().loggedIn(); }, "coinsGetLoggedIn", {}},
        {[](Api& a) { a.bridgeClass().coins().username(); }, "coinsGetUsername", {}},
        {[](Api& a) { a.bridgeClass().coins().grantCurrency("gold", 5, "r", "t"); },
         "coinsGrant",
         {"gold", 5, "r", "t", nullptr, nullptr}},
        {[](Api& a) { a.bridgeClass().coins().spendCurrency("gold", 2, "r", "t"); },
         "coinsSpend",
         {"gold", 2, "r", "t", nullptr, nullptr}},
        {[](Api& a) { a.bridgeClass().gamedata()->subscribe("a@example.org"); },
         "gamedataSubscribeEmail",
         {"a@example.org", "", nullptr, nullptr}},
        {[](Api& a) { a.bridgeClass().gamedata()->logStat(8); }, "gamedataLogStat", {8, "", nullptr, nullptr}},
        {[](Api& a) { a.bridgeClass().insights().init("a", "b"); }, "insightsInit", {"a", "b"}},
        {[](Api& a) { a.bridgeClass().insights().getABVariable("t", "v"); }, "insightsGetABVariable", {"t", "v", ""}},
    };
    std::vector<std::string_view> names;
    for (const auto& each : cases) {
        names.push_back(each.entry);
    }
    // Built by hand because `offer` takes an initializer list, which cannot be made from a vector.
    // All entries are in the table before the first call, so a request that reached the wrong one
    // would be recorded under that entry's name and fail the comparison.
    auto table = std::make_shared<bridge::CallTable>();
    for (auto name : names) {
        table->add(name, [this, name = std::string(name)](const Args& args) {
            calls.push_back({name, "", args});
            return Value{};
        });
    }
    bridgeClass.setCallTable(table);
    for (const auto& each : cases) {
        calls.clear();
        each.call(*api);
        ASSERT_EQ(calls.size(), 1U) << each.entry;
        EXPECT_EQ(calls[0].word, each.entry);
        EXPECT_EQ(calls[0].args, each.args) << each.entry;
    }
    // An entry that threw would also have left a `zkLog` here, so the empty list shows that no
    // call failed either.
    EXPECT_TRUE(commands.empty()) << "calls are no commands";
}

TEST_F(BridgeTraffic, CallRuleAnswersNothingWithoutATableOrAnEntry)
{
    // No table is set yet. A call then gives the neutral answer of its return type, false or no
    // value, and one without a result simply returns.
    EXPECT_FALSE(api->hasAchievement("a"));
    EXPECT_EQ(api->getConfigVariable("v"), std::nullopt);
    api->reportGameState("playing");

    // With a table in place, an entry it lacks must behave just as a missing table does, while the
    // one offered gives its value.
    offer({"getConfigVariable"}, Value("value"));
    EXPECT_EQ(api->getConfigVariable("v"), "value");
    EXPECT_FALSE(api->bridgeClass().insights().isABLoaded("t")) << "an entry the host does not offer";
    EXPECT_EQ(api->bridgeClass().insights().getABVariable("t", "v"), std::nullopt);
    EXPECT_TRUE(commands.empty()) << "the host hears nothing of an absent entry";
}

TEST_F(BridgeTraffic, AFailingEntryAnswersNothingAndIsReportedAsALog)
{
    auto table = std::make_shared<bridge::CallTable>();
    // The two entries throw different types on purpose: a `CallError` brings its own id, 2007,
    // into the report, while another exception is reported with id 0.
    table->add("hasAchievement", [](const Args&) -> Value { throw bridge::CallError("no services", 2007); });
    table->add("getFilePath", [](const Args&) -> Value { throw std::runtime_error("disk gone"); });
    bridgeClass.setCallTable(table);

    // The exception stays inside the bridge, and the caller gets the same answer as for an absent
    // entry.
    EXPECT_FALSE(api->hasAchievement("a"));
    EXPECT_EQ(api->getFilePath("f"), std::nullopt);
    ASSERT_EQ(commands.size(), 2U);
    EXPECT_EQ(commands[0].word, "zkLog");
    // The report of a failed call carries the word "failed" where other commands carry the game's
    // id.
    EXPECT_EQ(commands[0].gameId, "failed");
    EXPECT_EQ(commands[0].args, Args{"failed api call of:hasAchievement message:no services error id:2007"});
    EXPECT_EQ(commands[1].args, Args{"failed api call of:getFilePath message:disk gone error id:0"});
}

TEST(BridgeWithoutHost, AFailingEntryBeforeTheHostHalfThrowsTheNotReadyError)
{
    bridge::BridgeClass bridgeClass;
    auto api = bridgeClass.create(nullptr, "g");
    auto table = std::make_shared<bridge::CallTable>();
    // Reporting a failure is itself a command, and no host is there to receive it. The error of
    // that attempt therefore replaces the entry's own: a `runtime_error` is thrown here, yet a
    // `logic_error` comes out.
    table->add("hasAchievement", [](const Args&) -> Value { throw std::runtime_error("boom"); });
    bridgeClass.setCallTable(table);
    EXPECT_THROW(api->hasAchievement("a"), std::logic_error);
    EXPECT_THROW(api->log("x"), std::logic_error);
}

TEST_F(BridgeTraffic, MessagesRaiseTheirEventsAndResultsRaiseNothing)
{
    std::vector<std::string> heard;
    auto owner = runtime::make<runtime::Object>();
    // The first eight words are expected to be heard. The last four, two for scores and two for
    // adverts, are listened to only to show that their messages raise nothing.
    const std::string_view raised[] = {
        bridge::ZKGameEvent::GAME_PAUSING,         bridge::ZKGameEvent::GAME_RESUMED,
        bridge::ZKGameEvent::MORE_GAMES_SHOWING,   bridge::ZKGameEvent::MORE_GAMES_DISMISSED,
        bridge::ZKGameEvent::GAME_QUITTING,        bridge::ZKGameEvent::USER_PRESSED_BACK_BUTTON,
        bridge::ZKGameEvent::SETTING_PLATFORM,     bridge::ZKGameEvent::PROFILE_CHANGED,
        bridge::ZKGameEvent::SCORE_SUBMIT_SUCCESS, bridge::ZKGameEvent::SCORE_SUBMIT_FAILED,
        bridge::Messages::REWARD_VIDEO_COMPLETE,   bridge::Messages::INTERSTITIAL_FAILED,
    };
    for (auto word : raised) {
        api->addEventListener(word, owner.get(), [&](runtime::Event& event) { heard.push_back(event.type()); });
    }
    using namespace bridge::Messages;
    // These are message words, which need not match the event's name: `SET_PLATFORM` raises the
    // event listened to as `SETTING_PLATFORM`. The order sent here is the order expected in
    // `heard`.
    for (auto word :
         {GAME_PAUSING, GAME_RESUMED, MORE_GAMES_SHOWING, MORE_GAMES_DISMISSED, GAME_QUITTING, USER_PRESSED_BACK_BUTTON,
          SET_PLATFORM, PROFILE_CHANGED, REWARD_VIDEO_COMPLETE, REWARD_VIDEO_FAIL, REWARD_VIDEO_DISMISSED,
          INTERSTITIAL_DISMISSED, INTERSTITIAL_FAILED, SCORE_SUBMIT_SUCCESS, SCORE_SUBMIT_FAILED}) {
        bridgeClass.onContainerMessage(word, {0});
    }
    // An unknown word must pass without an exception and without an event.
    bridgeClass.onContainerMessage("somethingElse", {0});
    EXPECT_EQ(heard, (std::vector<std::string>{"zkwGamePausing", "zkwGameResumed", "zkwMoreGamesShowing",
                                               "zkwMoreGamesDismissed", "zkwGameQuitting", "zkUserPressedBackButton",
                                               "zkwSetPlatform", "zkProfileChanged"}));
}

TEST_F(BridgeTraffic, AHostThatEndsTheLoadInsideACommandFindsItsEntryAlive)
{
    // The host answers a quit by disposing of the bridge before the command returns.
    auto ended = std::make_shared<bool>(false);
    // This entry takes the place of the one from `SetUp`. The bridge must keep it alive until it
    // returns, even though `dispose` runs inside it: the write to `ended` comes afterwards and
    // reads the lambda's own captured pointer, which would be gone if the entry had been
    // destroyed.
    bridgeClass.containerReady([this, ended](std::string_view word, std::string_view, const Args&) {
        if (word == bridge::Commands::REQUEST_QUIT) {
            // The message goes first, while the instance it is meant for still exists.
            bridgeClass.onContainerMessage(bridge::Messages::GAME_QUITTING, {0});
            bridgeClass.dispose();
            *ended = true;
        }
    });
    api->requestQuit();
    EXPECT_TRUE(*ended);
    EXPECT_FALSE(bridgeClass.hasInstance());
}

}  // namespace
