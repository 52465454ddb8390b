// The leaderboard and achievement providers on scripted kits: Google Play games' sign-in, id mapping and score
// results, and what a failed sign-in stops until a later one succeeds; GameCircle's features and scores.

#include "host/services/gameservices/AmazonGameCircleService.h"
#include "host/services/gameservices/GooglePlayGameService.h"
#include "host/services/gameservices/KitFixture.h"

namespace host::testing {
namespace {

class PlayGamesTest : public KitFixture {
protected:
    PlayGamesTest()
    {
        useKits({PlayGamesExtension::EXTENSION_ID});
        play().answer("isSupported", true);
    }
    runtime::ExtensionStandIn& play() { return kit(0); }
    runtime::Ref<GooglePlayGameService> start()
    {
        return GooglePlayGameService::make(settings, *bridge, log,
                                           [this](std::string_view word) { words.emplace_back(word); });
    }
    void signInEnds(std::string_view code, bool signedIn)
    {
        play().answer("isSignedIn", signedIn);
        play().queueStatus(std::string(code), "");
        poll();
    }

    ALSettings settings = settingsOf({{"goo", "level_end,CgkIend;best,CgkIbest"}});
    std::vector<std::string> words;
};

TEST_F(PlayGamesTest, SignsInAtOnceOnlyWhereSupported)
{
    play().answer("isSupported", false);
    const auto unsupported = start();
    unsupported->receiveGameState("main_menu");
    EXPECT_EQ(play().callCount("create"), 0);
    EXPECT_TRUE(logged("GooglePlay Service Not Supported"));

    play().answer("isSupported", true);
    const auto service = start();
    service->receiveGameState("main_menu");
    service->initialize();
    EXPECT_EQ(play().callCount("create"), 1) << "only the first initialisation acts";
    EXPECT_EQ(play().callCount("signIn"), 1);
}

TEST_F(PlayGamesTest, AchievementsAndScoresGoUnderTheirMappedIdsAndResultsReachTheGame)
{
    const auto service = start();
    signInEnds(PlayGamesExtension::SIGN_IN_SUCCEEDED, true);

    service->grantAchievement("level_end");
    service->grantAchievement("unmapped");
    service->submitScore("best", 1234.5, "ignored");
    play().queueStatus(std::string(PlayGamesExtension::SUBMIT_SCORE_SUCCEEDED), "");
    play().queueStatus(std::string(PlayGamesExtension::SUBMIT_SCORE_FAILED), "");
    poll();

    ASSERT_EQ(play().callCount("unlockAchievement"), 1) << "an id without an entry is only logged";
    EXPECT_TRUE(logged("AchievementId of:unmapped which maps to:null on google."));
    const auto& calls = play().calls();
    const auto unlock =
        std::find_if(calls.begin(), calls.end(), [](const auto& c) { return c.function == "unlockAchievement"; });
    EXPECT_EQ(unlock->args, (runtime::ExtensionArgs{"CgkIend"}));
    EXPECT_EQ(calls.back().function, "submitScore");
    EXPECT_EQ(calls.back().args, (runtime::ExtensionArgs{"CgkIbest", 1234.5}));
    EXPECT_EQ(words, (std::vector<std::string>{"zkScoreSubmitSuccess", "zkScoreSubmitFailed"}));
}

TEST_F(PlayGamesTest, ALeaderboardAskedForWhileSignedOutSignsInAndShowsOnTheNextAsk)
{
    const auto service = start();
    play().answer("isSignedIn", false);
    service->displayScoreboard("best");
    EXPECT_EQ(play().callCount("showLeaderboard"), 0);
    EXPECT_EQ(play().callCount("signIn"), 2);

    signInEnds(PlayGamesExtension::SIGN_IN_SUCCEEDED, true);
    service->displayScoreboard("best");
    ASSERT_EQ(play().callCount("showLeaderboard"), 1);
    EXPECT_EQ(play().calls().back().args, (runtime::ExtensionArgs{"CgkIbest"}));
}

TEST_F(PlayGamesTest, AFailedSignInStopsScoresAndAchievementsUntilASignInSucceeds)
{
    const auto service = start();
    signInEnds(PlayGamesExtension::SIGN_IN_FAILED, false);
    play().answer("isSignedIn", true);
    service->grantAchievement("level_end");
    service->submitScore("best", 10, "");
    service->displayAchievements();
    EXPECT_EQ(play().callCount("unlockAchievement") + play().callCount("submitScore") +
                  play().callCount("showAchievements"),
              0);
    EXPECT_TRUE(logged("Grant Achievement, but GooglePlay service is not supported"));

    signInEnds(PlayGamesExtension::SIGN_IN_SUCCEEDED, true);
    service->grantAchievement("level_end");
    service->submitScore("best", 10, "");
    service->displayAchievements();
    EXPECT_EQ(play().callCount("unlockAchievement"), 1);
    EXPECT_EQ(play().callCount("submitScore"), 1);
    EXPECT_EQ(play().callCount("showAchievements"), 1);
}

class GameCircleTest : public KitFixture {};

TEST_F(GameCircleTest, FeaturesAreFoundInAnyCaseAndAskedForInTheirFixedOrder)
{
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"LeaderBoards,ACHIEVEMENTS", {"Achievements", "Leaderboards"}},
        {"whispersync;leaderboards", {"Leaderboards", "Whispersync"}},
        {"scores", {}},
    };
    for (const auto& [setting, expected] : cases) {
        EXPECT_EQ(AmazonGameCircleService::features(setting), expected) << setting;
    }
}

TEST_F(GameCircleTest, ScoresGoAsWholeNumbersAndAnyLeaderboardShowsThemAll)
{
    useKits({GameCircleExtension::EXTENSION_ID});
    AmazonGameCircleService service(settingsOf({{"agc", "achievements,leaderboards"}}), *bridge, log);
    kit(0).queueStatus("SERVICE_READY", "ready to play");
    poll();
    service.submitScore("best", 1234.9, "");
    service.displayScoreboard("best");
    service.grantAchievement("level_end");

    const auto& calls = kit(0).calls();
    ASSERT_EQ(calls.size(), 4U);
    EXPECT_EQ(calls[0].args,
              (runtime::ExtensionArgs{runtime::ExtensionValue::array({"Achievements", "Leaderboards"})}));
    EXPECT_EQ(calls[1].args, (runtime::ExtensionArgs{"best", 1234}));
    EXPECT_EQ(calls[2].function, "showLeaderboards");
    EXPECT_TRUE(calls[2].args.empty());
    EXPECT_EQ(calls[3].args, (runtime::ExtensionArgs{"level_end", 100.0}));
    EXPECT_TRUE(logged("Gamecircle is ready to be used."));
    EXPECT_TRUE(logged("ready to play"));
}

TEST_F(GameCircleTest, AKitThatRefusesTheFeaturesStopsTheProviderBeingMade)
{
    useKits({GameCircleExtension::EXTENSION_ID});
    kit(0).fail("create", "Whispersync is not supported");
    EXPECT_THROW(AmazonGameCircleService(settingsOf({{"agc", "whispersync"}}), *bridge, log), runtime::ExtensionError);
    useKits({});
    EXPECT_THROW(AmazonGameCircleService(settingsOf({{"agc", "leaderboards"}}), *bridge, log), runtime::ExtensionError);
}

}  // namespace
}  // namespace host::testing
