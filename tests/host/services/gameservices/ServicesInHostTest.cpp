// The services in a whole host whose descriptor switches every kit's stand-in on: a game state reaches every
// service in the routing's order and each provider makes its calls, the main menu gathers the services'
// buttons, and a kit that is missing or fails takes only its own service away.

#include <fstream>

#include "host/services/PublisherServices.h"
#include "host/services/WiredHostFixture.h"
#include "host/services/gameservices/GameCircleExtension.h"
#include "host/services/gameservices/StandInKits.h"

namespace host::testing {
namespace {

const std::vector<std::pair<std::string, std::string>> EVERY_SERVICE = {
    {"ctx", "googleplay"},
    {"mod", "multi"},
    {"dso", "skip"},
    {"dbg", "logcat"},
    {"eml", "name,Briarstone"},
    {"qui", "true"},
    {"lts", "id,lootsie-key-1234"},
    {"sem", "sessionm-app"},
    {"goo", "level_end,CgkIlevelEnd"},
    {"agc", "achievements,leaderboards"},
    {"ana", "UA-1"},
    {"flr", "FLURRY-KEY-1"},
};

class ServicesInHostTest : public WiredHostFixture {
protected:
    ServicesInHostTest() : WiredHostFixture(packageFolder())
    {
        // The clock stands still at zero, so a reader of it sees no time pass; delayed work is
        // moved on through `delays`.
        clock = [] { return 0.0; };
    }

    /// Starts the host with these settings and these kits listed, each kit's stand-in switched on unless
    /// `missing` names it; `scripted` may change a stand-in before start-up reaches it.
    /// `others` are further ids, listed and switched on, whose stand-ins are not these services' own.
    void startServices(const std::vector<std::pair<std::string, std::string>>& settings,
                       const std::vector<std::string_view>& missing = {},
                       const std::vector<std::string_view>& others = {})
    {
        std::string standIns;
        std::vector<std::string> listed;
        // A missing kit stays in the extension list and is left out of the switch-on text, so the
        // host expects it and finds nothing behind it. With kits A and B and A missing, the list
        // holds A and B and the text is "B;".
        for (const auto id : standInKitIds()) {
            listed.emplace_back(id);
            if (std::find(missing.begin(), missing.end(), id) == missing.end()) {
                standIns += std::string(id) + ";";
            }
        }
        for (const auto id : others) {
            listed.emplace_back(id);
            standIns += std::string(id) + ";";
        }
        // Each call is written as id, function and arguments with one blank between them, for
        // example `com.sessionm.ane logAction ["level_end"]`. `told` cuts the function out by
        // these blanks, so the form must not change in one place alone.
        listExtensions(
            listed, [this](const std::string& id, std::string_view function, const runtime::ExtensionArgs& args) {
                kitCalls.push_back(id + " " + std::string(function) + " " + runtime::ExtensionValue(args).dump());
            });
        // Provided before the host starts, so that a scripted failure is already in place when the
        // services create their kits.
        if (scripted) {
            extensions->provide(scripted);
        }
        startWiredHost(settings, {{"standIns", standIns}}, false, [this](Host& made, ServiceRuntime runtime) {
            // The runtime is moved into the services and can't be used after this. The cast keeps
            // a typed pointer for the tests that need the publisher's own interface; it is null if
            // the services are of another type.
            auto services = usePublisherServices(made, std::move(runtime));
            publisher = std::dynamic_pointer_cast<PublisherServices>(services);
            return services;
        });
        // One step beyond the delay makes the postponed start-up run, and the poll then delivers
        // what the kits queued meanwhile. Without both, a test would look at a host that is only
        // half started.
        delays.advance(ZKGameWrapper::DELAYED_STARTUP + 1);
        extensions->poll();
    }
    /// The calls made since the last look, of the functions that carry what a provider was told.
    std::vector<std::string> told()
    {
        static const std::vector<std::string_view> telling = {"showAchievementFunctionKey",
                                                              "logAction",
                                                              "unlockAchievement",
                                                              "updateAchievement",
                                                              "initActivity",
                                                              "showOptIn",
                                                              "sendScreenView",
                                                              "logEvent"};
        std::vector<std::string> kept;
        for (const auto& call : kitCalls) {
            // Takes the text between the first and the second blank. In `com.sessionm.ane
            // logAction ["level_end"]` the blanks are at 16 and 26, so it reads 26 - 16 - 1 = 9
            // characters from 17, "logAction". Blanks inside the arguments come later and do no
            // harm.
            const auto function =
                call.substr(call.find(' ') + 1, call.find(' ', call.find(' ') + 1) - call.find(' ') - 1);
            if (std::find(telling.begin(), telling.end(), function) != telling.end()) {
                kept.push_back(call);
            }
        }
        // Calls that were not kept are dropped as well, so code that looks at `kitCalls` itself
        // must do so before calling this.
        kitCalls.clear();
        return kept;
    }

    runtime::Ref<runtime::ExtensionStandIn> scripted;
    std::shared_ptr<PublisherServices> publisher;
    std::vector<std::string> kitCalls;
};

TEST_F(ServicesInHostTest, ALevelEndReachesEveryProviderAsAGrantFirstAndAsTheStateLast)
{
    startServices(EVERY_SERVICE);
    ASSERT_EQ(host->appController->gameWrapper().gameServicesAPI->getName(), "Game Service Manager");
    // Throws away what the providers were told during start-up, so the comparison below holds the
    // level end alone.
    told();
    gameHost().reportGameState("level_end");
    // The list is compared whole, so order counts and an extra call fails the test. Lootsie
    // appears twice, once for the grant and once for the state. Play Games gets "CgkIlevelEnd"
    // because the "goo" setting pairs that id with "level_end". The analytics functions `told`
    // also watches for are absent, so a level end sends none of them.
    EXPECT_EQ(told(), (std::vector<std::string>{
                          R"(com.ombra.LootsieExtension showAchievementFunctionKey ["level_end",""])",
                          R"(com.sessionm.ane logAction ["level_end"])",
                          R"(com.sessionm.ane initActivity ["ACHIEVEMENT"])",
                          R"(com.google.playgames unlockAchievement ["CgkIlevelEnd"])",
                          R"(com.amazon.gamecircle updateAchievement ["level_end",100.0])",
                          R"(com.ombra.LootsieExtension showAchievementFunctionKey ["levelComplete",""])",
                      }));
    EXPECT_NE(findOnStage("standInNotice"), nullptr) << "a stand-in says on screen what it was asked to show";
}

TEST_F(ServicesInHostTest, OnlyAKitThatNobodyStandsInForIsLoggedAsHavingNone)
{
    // The ad networks' stand-ins come with the ads, after these services have looked through the list.
    startServices(EVERY_SERVICE, {}, {"com.ombra.airconnector", "com.admob.ads", "com.nobody.kit"});
    EXPECT_TRUE(logged("No stand-in for the kit com.nobody.kit"));
    EXPECT_FALSE(logged("No stand-in for the kit com.ombra.airconnector"));
    EXPECT_FALSE(logged("No stand-in for the kit com.admob.ads"));
    EXPECT_TRUE(logged("Stand-in kit: com.google.playgames"));
}

TEST_F(ServicesInHostTest, TheMainMenuGathersTheServicesButtonsAndAnyOtherStateTakesThemAway)
{
    startServices(EVERY_SERVICE);
    told();
    gameHost().reportGameState("main_menu");
    for (const auto* name : {"emailButton", "lootsieStore", "sessionMStore", "quickLaunchSettings"}) {
        EXPECT_NE(findOnStage(name), nullptr) << name;
    }
    const auto calls = told();
    // Looks for the one call among the others, as its place in the order doesn't matter here.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "com.lockscreen.quicklaunch showOptIn []"), calls.end());

    click(*findOnStage("emailButton"));
    // An assertion that ends the test, because `back` on an empty list is undefined. The check
    // after it asks whether the link begins with "mailto:".
    ASSERT_FALSE(platform.links.empty());
    EXPECT_EQ(platform.links.back().rfind("mailto:", 0), 0U);
    gameHost().reportGameState("playing");
    for (const auto* name : {"emailButton", "lootsieStore", "sessionMStore", "quickLaunchSettings"}) {
        EXPECT_EQ(findOnStage(name), nullptr) << name;
    }
}

TEST_F(ServicesInHostTest, TheOverlaysActionOpensTheLaunchersSettingsAsItsButtonDoes)
{
    startServices(EVERY_SERVICE);
    ASSERT_NE(publisher->actions(), nullptr);
    // The action runs before any main menu is reported, so it can't depend on the button being on
    // the stage.
    publisher->actions()->doAction("showQuickLaunchSettings");
    gameHost().reportGameState("main_menu");
    click(*findOnStage("quickLaunchSettings"));
    // One call comes from the action and one from the click. They are counted in `kitCalls`
    // directly, since `showSettings` is not among the functions `told` keeps.
    EXPECT_EQ(std::count(kitCalls.begin(), kitCalls.end(), "com.lockscreen.quicklaunch showSettings []"), 2);
}

TEST_F(ServicesInHostTest, AMissingOrFailingKitTakesOnlyItsOwnServiceAway)
{
    scripted = runtime::make<runtime::ExtensionStandIn>(std::string(GameCircleExtension::EXTENSION_ID));
    scripted->fail("create", "GameCircle refuses the features");
    startServices(EVERY_SERVICE, {GameCircleExtension::EXTENSION_ID, "com.ombra.LootsieExtension"});
    EXPECT_TRUE(logged("Error creating LootsieService"));
    EXPECT_TRUE(logged("Error creating AmazonGameCircleService"));
    EXPECT_TRUE(wrapper->fullyInitialized());
    told();
    gameHost().reportGameState("level_end");
    // The same calls in the same order as with every kit present, less the lines of the two that
    // dropped out.
    EXPECT_EQ(told(), (std::vector<std::string>{
                          R"(com.sessionm.ane logAction ["level_end"])",
                          R"(com.sessionm.ane initActivity ["ACHIEVEMENT"])",
                          R"(com.google.playgames unlockAchievement ["CgkIlevelEnd"])",
                      }));
}

TEST(ServicesBuildTest, ThePackagedServicesBuildListsAndSwitchesOnEveryKitsStandIn)
{
    std::string error;
    const auto settings = ALSettings::fromFile(packageFolder() / "descriptors" / "services.xml", &error);
    ASSERT_TRUE(error.empty()) << error;
    // A descriptor without the value gives an empty text here, and each kit is then reported by
    // name in the loop. A kit needs both entries: its place among the extensions and its id in
    // this list.
    const auto standIns = splitText(settings.buildValue(STAND_INS_VALUE).value_or(""), ';');
    for (const auto id : standInKitIds()) {
        EXPECT_TRUE(settings.hasExtension(id)) << id << " is not among the extensions";
        EXPECT_NE(std::find(standIns.begin(), standIns.end(), id), standIns.end()) << id << " has no stand-in on";
    }
    for (const auto* key : {"eml", "qui", "lts", "sem", "goo", "agc", "ana", "flr"}) {
        EXPECT_TRUE(settings.has(key)) << key;
    }
    EXPECT_FALSE(settings.is("ctx", "desktop")) << "the desktop context shows test messages in place of the services";
}

}  // namespace
}  // namespace host::testing
