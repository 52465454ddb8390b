// The rewards providers on scripted kits: Lootsie's award timer, level-end awards, store button and hidden key;
// SessionM's support test, its store button and forced advert, and how unclaimed closings stop presentations
// and bring adverts back.

#include "host/services/gameservices/KitFixture.h"
#include "host/services/gameservices/LootsieService.h"
#include "host/services/gameservices/SessionMService.h"

namespace host::testing {
namespace {

class LootsieTest : public KitFixture {
protected:
    LootsieTest() { useKits({LootsieExtension::EXTENSION_ID}); }
    // Picks the award ids out of the kit's record in call order and skips other calls, such as the
    // one that passes the app key. Tests can so compare the whole list, which also catches an
    // award too many.
    std::vector<std::string> awards() const
    {
        std::vector<std::string> ids;
        for (const auto& call : kits[0]->calls()) {
            if (call.function == "showAchievementFunctionKey") {
                ids.push_back(call.args.at(0).get<std::string>());
            }
        }
        return ids;
    }
};

TEST_F(LootsieTest, TheTimerSettingGivesTheAwardIntervalWhenItIsAPositiveWholeNumber)
{
    // The whole text has to be a number: "15s" is refused, not read as 15. Zero and negative
    // numbers give no interval either, the same as an absent setting.
    const std::vector<std::pair<std::optional<std::string>, std::optional<double>>> cases = {
        {"500", 500},           {"0", std::nullopt},   {"-20", std::nullopt},
        {"soon", std::nullopt}, {"15s", std::nullopt}, {std::nullopt, std::nullopt},
    };
    for (const auto& [timer, expected] : cases) {
        EXPECT_EQ(LootsieService::awardInterval(timer), expected) << timer.value_or("(absent)");
    }
}

TEST_F(LootsieTest, AwardsOnItsTimerUntilTheGamePausesAndAtEveryLevelEnd)
{
    LootsieService service(settingsOf({{"lts", "id,app-key-98765;timer,500;location,topRight"}}), *bridge, parts());
    // At an interval of 500, advancing by 1000 fires the timer at 500 and again at 1000, hence two
    // awards.
    delays.advance(1000);
    EXPECT_EQ(awards(), (std::vector<std::string>{"timer", "timer"}));
    // While the timer is off, 5000 would have been time for ten awards, and none may appear in the
    // list below. Level-end awards don't depend on the timer. They come by two routes with
    // different ids: the grant passes "level_end" on as it is, the state is awarded as
    // "levelComplete".
    service.toggleTimer(false);
    delays.advance(5000);
    service.grantAchievement("level_end");
    service.receiveGameState("level_end");
    service.toggleTimer(true);
    service.toggleTimer(true);
    delays.advance(500);
    EXPECT_EQ(awards(), (std::vector<std::string>{"timer", "timer", "level_end", "levelComplete", "timer"}))
        << "a second restart does not start a second timer";
    EXPECT_EQ(service.displayLocation(), "topRight");
    // The kit must get the key whole, while the log shows just its last four characters: the 13
    // characters of the key become nine stars and "8765".
    EXPECT_EQ(kit(0).calls().front().args, (runtime::ExtensionArgs{"app-key-98765"}));
    EXPECT_FALSE(loggedAnything("app-key-98765"));
    EXPECT_TRUE(logged("Init Lootsie: *********8765"));
}

TEST_F(LootsieTest, TheStoreButtonShowsOnTheMainMenuWithItsBadgeSetAgain)
{
    LootsieService service(settingsOf({{"lts", "id,k"}}), *bridge, parts());
    service.receiveGameState("main_menu");
    ASSERT_TRUE(onStage("lootsieStore"));
    EXPECT_EQ(service.storeButton()->badge(), "1");
    // A tap opens the kit's web view once and sets the badge to "0". The badge stays so until the
    // main menu is reported again, which sets it back to "1".
    click(*find(*stage, "lootsieStore"));
    EXPECT_EQ(service.storeButton()->badge(), "0");
    EXPECT_EQ(kit(0).callCount("showWebViewFunctionKey"), 1);
    EXPECT_TRUE(onStage("lootsieStore")) << "the button stays until the next state";

    service.receiveGameState("main_menu");
    EXPECT_EQ(service.storeButton()->badge(), "1");
    service.receiveGameState("playing");
    EXPECT_FALSE(onStage("lootsieStore"));
}

TEST_F(LootsieTest, TheDisplayLocationPlacesTheStoreButton)
{
    const std::vector<std::tuple<std::string, bool, bool>> cases = {
        {"default", false, false},   {"topRight", true, false}, {"bottomLeft", false, true},
        {"bottomRight", true, true}, {"nowhere", false, false},
    };
    // Each word is tried on a service of its own, which is gone again at the end of the round. An
    // unknown word such as "nowhere" ends at the top left, as "default" does. For "topRight", x is
    // the stage width less the button's width and y is 0.
    for (const auto& [location, right, bottom] : cases) {
        LootsieService service(settingsOf({{"lts", "id,k;location," + location}}), *bridge, parts());
        service.receiveGameState("main_menu");
        const auto* button = service.storeButton();
        EXPECT_EQ(button->x(), right ? stage->stageWidth() - button->width() : 0) << location;
        EXPECT_EQ(button->y(), bottom ? stage->stageHeight() - button->height() : 0) << location;
    }
}

class SessionMTest : public KitFixture {
protected:
    SessionMTest()
    {
        // These answers have to be in place before `start`: without the support answer no service
        // is made, and without the badge answer `disableAds` would be false from the outset. Tests
        // override them afterwards where they need another case.
        useKits({SessionMExtension::EXTENSION_ID});
        sessionM().answer("isSupported", true);
        sessionM().answer("shouldDisplayRewardsBadge", true);
    }
    runtime::ExtensionStandIn& sessionM() { return kit(0); }
    // Gives null when the support test fails, and lets an error from the kit's `create` through.
    // The callback copies the place into a string of its own, because a view need not outlive the
    // call.
    std::shared_ptr<SessionMService> start()
    {
        return SessionMService::make(settingsOf({{"sem", "sessionm-app-1"}}), *bridge, parts(),
                                     [this](std::string_view where) { forced.emplace_back(where); });
    }
    // The event is polled before this returns, so its effect on the service can be checked on the
    // next line.
    void userAction(std::string_view type)
    {
        sessionM().queueStatus("userAction", nlohmann::json{{"type", type}}.dump());
        poll();
    }
    void withAchievement() { sessionM().answer("getUnclaimedAchievement", {{"action", "a"}, {"name", "Finder"}}); }

    std::vector<std::string> forced;
};

TEST_F(SessionMTest, ADeviceThatFailsTheSupportTestGetsNoProvider)
{
    // An unsupported device ends in a null result before the kit is created at all. A failing
    // `create` is different: it throws, so a caller has to deal with both outcomes.
    sessionM().answer("isSupported", false);
    EXPECT_EQ(start(), nullptr);
    EXPECT_TRUE(logged("SessionM:  is not supported on this platform!"));
    EXPECT_EQ(sessionM().callCount("create"), 0);

    sessionM().answer("isSupported", true);
    sessionM().fail("create", "the native side is missing");
    EXPECT_THROW(start(), runtime::ExtensionError) << "start-up catches it and goes on without the provider";
}

TEST_F(SessionMTest, TheMainMenuPresentsAnUnclaimedAchievementOrShowsAForcedAdvert)
{
    const auto service = start();
    EXPECT_EQ(argsOf(sessionM(), "startSession"), (runtime::ExtensionArgs{"sessionm-app-1"}));
    // The badge takes the unclaimed count, 3, and not the point balance of 40. No unclaimed
    // achievement is scripted yet, so this main menu falls back to the forced advert.
    sessionM().answer("getUser", {{"pointBalance", 40}, {"unclaimedAchievementCount", 3}});
    service->receiveGameState("main_menu");
    EXPECT_EQ(forced, (std::vector<std::string>{"main_menu"}));
    EXPECT_EQ(service->storeButton()->badge(), "3");
    EXPECT_TRUE(onStage("sessionMStore"));

    withAchievement();
    service->receiveGameState("main_menu");
    // The count staying at 1 shows that presenting the achievement takes the advert's place and
    // doesn't come on top of it.
    EXPECT_EQ(forced.size(), 1U);
    EXPECT_EQ(sessionM().calls().back().args, (runtime::ExtensionArgs{"ACHIEVEMENT"}));
    service->receiveGameState("level_select");
    EXPECT_FALSE(onStage("sessionMStore"));
}

TEST_F(SessionMTest, ThreeUnclaimedClosingsStopPresentationsAndBringAdvertsBack)
{
    const auto service = start();
    withAchievement();
    // "levelCompleted" is not passed on to the kit, whereas "level_end" further down is logged as
    // an action.
    service->grantAchievement("levelCompleted");
    EXPECT_EQ(sessionM().callCount("logAction"), 0);

    EXPECT_TRUE(service->disableAds());
    for (int closing = 0; closing < 3; ++closing) {
        userAction("ACHIEVEMENT_DISMISSED");
    }
    // The third closing in a row tips the balance: adverts are allowed again, and the next level
    // end is still logged but presents nothing, although an achievement is waiting.
    EXPECT_FALSE(service->disableAds());
    service->grantAchievement("level_end");
    EXPECT_EQ(sessionM().callCount("logAction"), 1);
    EXPECT_EQ(sessionM().callCount("initActivity"), 0);

    // Engaging with one achievement clears the count, so presentations resume and it takes three
    // further closings to stop them again.
    userAction("ACHIEVEMENT_ENGAGED");
    EXPECT_TRUE(service->disableAds());
    service->grantAchievement("level_end");
    EXPECT_EQ(sessionM().callCount("initActivity"), 1);

    for (int closing = 0; closing < 3; ++closing) {
        userAction("ACHIEVEMENT_DISMISSED");
    }
    // The main menu has to be reported first, since that puts the button on the stage for the
    // click.
    service->receiveGameState("main_menu");
    click(*find(*stage, "sessionMStore"));
    EXPECT_EQ(service->rewardsClosed(), 0) << "a tap of the store button counts as engaging";
    EXPECT_TRUE(service->disableAds());
    // The closing count is 0 here, so this shows the second condition by itself: when the kit
    // wants no rewards badge, adverts are not held back.
    sessionM().answer("shouldDisplayRewardsBadge", false);
    EXPECT_FALSE(service->disableAds());
}

}  // namespace
}  // namespace host::testing
