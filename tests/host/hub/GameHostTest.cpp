/*
 * Takes a game through its life under the host: splash, load, handshake, pause and resume, back
 * key, errors and unload. A test first sets `script`, which tells the probe game how to behave,
 * and then calls `startSingleGame`, because the game is made during that call or later. Time moves
 * only through `delays.advance`, and a module load answers by a delayed call, so nothing arrives
 * until a test advances. What happened is read from the probe's journal, the debug log and the
 * recording platform.
 */
#include "HubFixture.h"

#include <stdexcept>

#include "bridge/BridgeWords.h"
#include "host/hub/MultiAppController.h"
#include "runtime/input/StageEvents.h"

namespace host::testing {
namespace {

class GameHostTest : public HubFixture {
protected:
    /// A single-game host whose game is loaded and connected.
    void startSingleGame(std::vector<std::pair<std::string, std::string>> settings = {})
    {
        // The list is taken by value, so the caller's settings stay as they are and this one goes
        // after them.
        settings.emplace_back("dbg", "logcat");
        startHost(settings);
        // The splash test measures its three seconds from the end of this method, so a longer wait
        // here would make its check at 2999 ms fail.
        delays.advance(1000);
        delays.advance(0);
    }
    // Picks the messages the game received out of its journal, in order and without their prefix:
    // `heard:zkwGameResumed` gives `zkwGameResumed`, while lines such as `entry:...` are left out.
    std::vector<std::string> heard() const
    {
        std::vector<std::string> words;
        for (const auto& line : probeJournal()) {
            if (line.rfind("heard:", 0) == 0) {
                words.push_back(line.substr(6));
            }
        }
        return words;
    }
    long count(std::string_view word) const
    {
        // Kept in a local because `heard` builds a new vector on each call, and both iterators
        // must come from the same one.
        const auto words = heard();
        return std::count(words.begin(), words.end(), word);
    }
};

TEST_F(GameHostTest, TheSplashStaysThreeSecondsThenTheGameLoadsAndConnects)
{
    // The exercise makes the game send requests whose answers would land in the journal too.
    // Without it the journal's messages are those of the handshake alone, and the exact list below
    // can be compared.
    script.exerciseOn.clear();
    startSingleGame();
    EXPECT_EQ(gameHost().state(), GameWrapper::State::Splash);
    ASSERT_NE(findOnStage("splash"), nullptr);
    // For a stage 1024 wide and a splash 400 wide this is 512 - 200 = 312.
    EXPECT_EQ(findOnStage("splashLoader")->x(), 1024 / 2 - 400 / 2) << "the splash is centred on the stage";
    // 2999 and then 1 more pin the end of the splash to 3000 ms from both sides.
    delays.advance(2999);
    EXPECT_EQ(probe(), nullptr) << "the game module loads only once the splash is gone";
    delays.advance(1);
    EXPECT_EQ(findOnStage("splash"), nullptr);
    delays.advance(0);
    ASSERT_NE(probe(), nullptr);
    EXPECT_EQ(gameHost().state(), GameWrapper::State::Hosted);
    EXPECT_EQ(heard(), (std::vector<std::string>{"zkwContainerReady", "zkwSetPlatform"}));
    EXPECT_EQ(probe()->bridgeClass()->platform(), "desktop");
    EXPECT_EQ(probe()->bridgeClass()->playerName(), "Guest");
    EXPECT_TRUE(gameHost().gameLoader()->visible());
    EXPECT_DOUBLE_EQ(stage->frameRate(), 30) << "the stage takes the module's frame rate";
    const auto* config = probe()->bridgeClass()->config();
    EXPECT_TRUE(config->showQuitButtons);
    EXPECT_TRUE(config->showMoreGamesButtons);
    EXPECT_FALSE(config->showLeaderboardButtons);
}

TEST_F(GameHostTest, BothOrdersOfTheHandshakeEndConnected)
{
    // The game now says it is ready on a frame and not at once, so the host's platform message
    // gets there first.
    script.readyFirst = false;
    script.exerciseOn.clear();
    startSingleGame({{"spl", "false"}});
    delays.advance(0);
    ASSERT_NE(probe(), nullptr);
    EXPECT_TRUE(heard().empty()) << "the platform message comes before the game is ready, and is dropped";
    EXPECT_EQ(probe()->bridgeClass()->platform(), "desktop") << "but the name is written all the same";
    stage->enterFrame(0);
    // The container message stands alone: the platform message dropped earlier is not sent again
    // once the game is ready.
    EXPECT_EQ(heard(), std::vector<std::string>{"zkwContainerReady"});
    EXPECT_TRUE(logged("Log From API:heard:zkwContainerReady"));
}

TEST_F(GameHostTest, EveryCommandAndEntryOfTheExerciseIsAnswered)
{
    // `exerciseOn` is left as it was set up, so the game runs its exercise. `var` supplies the 42
    // that `getConfigVariable` answers with below.
    startSingleGame({{"spl", "false"}, {"var", "probeVariable,42"}});
    delays.advance(0);
    const auto journal = probeJournal();
    const auto has = [&](std::string_view line) {
        return std::find(journal.begin(), journal.end(), line) != journal.end();
    };
    EXPECT_TRUE(has("entry:getConfigVariable=42"));
    EXPECT_TRUE(has("entry:getFilePath=levels/probe.xml"));
    EXPECT_TRUE(has("entry:usingGameServices=true"));
    EXPECT_TRUE(has("entry:getGameServicesName=Game Service Manager"));
    EXPECT_TRUE(has("entry:coinsGetUsername=Guest"));
    EXPECT_TRUE(has("entry:insightsIsABLoaded=false"));
    EXPECT_TRUE(has("entry:getDeviceId=device-1234abcd"));
    EXPECT_TRUE(has("entry:isRewardedVideoAvailable=false"));
    // The game's own requests come back to it before its call returns.
    const auto words = heard();
    EXPECT_NE(std::find(words.begin(), words.end(), "zkwGamePausing"), words.end());
    EXPECT_NE(std::find(words.begin(), words.end(), "zkwGameResumed"), words.end());
    for (const auto* line :
         {"Log From API:probe log", "Log From API:Custom Command:show3rdpartyad",
          "achievement granted:probeachievement", "Game state is:level_end", "Game state is:game_end",
          "show advertisement:gameEndScreen", "open app purchase with:com.glimmerhall.ashgrove"}) {
        EXPECT_TRUE(logged(line)) << line;
    }
    // Just the start of the message is compared, so more text may follow. `value_or` makes an
    // unset message fail the comparison instead of throwing.
    EXPECT_EQ(host->config.get("testingMessage").value_or("").rfind("Achievement granted with id:\nlevel_end", 0), 0U)
        << "the desktop context shows test messages instead of adverts and achievements";
    EXPECT_TRUE(logged("Check overlay with location of:message"));
}

TEST_F(GameHostTest, TheCallTableOffersItsEntriesAndNoControlOperation)
{
    startSingleGame();
    const auto& table = gameHost().callTable();
    namespace E = bridge::Entries;
    for (auto entry : {E::IS_PACKAGE_INSTALLED, E::GET_FILE_PATH, E::REPORT_GAME_STATE, E::COINS_SPEND,
                       E::GAMEDATA_LOG_STAT, E::SCHEDULE_LOCAL_NOTIFICATION, E::SHARE_IMAGE, E::CHANGE_MEDIABRIX_ZONE,
                       E::SUPPLY_REWARD_UI, E::LOG_EVENT, E::GET_DEVICE_ID}) {
        EXPECT_TRUE(table.has(entry)) << entry;
    }
    // The list above is a sample; the count catches an entry added or dropped that it does not
    // name, so it has to change along with the table.
    EXPECT_EQ(table.names().size(), 42U);
    // These operations belong to the host's side. The table is what a game calls by name, so a
    // name that slipped into it would become open to the game.
    for (auto control : {"loadGame", "shutdownGame", "notifyGame", "sendPlatformToGame", "loadAndShowSplash",
                         "onGameApiEvent", "insightsInit", "hideRewardsOverlay"}) {
        EXPECT_FALSE(table.has(control)) << control;
    }
}

/// A framework that a module might draw through besides the runtime.
class OwnFramework : public bridge::DisplayFramework {
public:
    std::string name() const override { return "own"; }
    void setRootTouchable(bool) override {}
};

TEST_F(GameHostTest, TheHostKnowsWhileAModuleDrawsThroughAFrameworkOfItsOwn)
{
    const auto framework = std::make_shared<OwnFramework>();
    // A lookup that is absent, finds nothing or throws must come to the same result: no framework,
    // and a game that is hosted all the same. The throwing lambda names its return type because a
    // body that only throws would be taken to return `void`.
    const struct {
        const char* what;
        std::function<std::shared_ptr<bridge::DisplayFramework>()> lookup;
        bool uses;
    } cases[] = {
        {"none looked up", {}, false},
        {"none found", [] { return std::shared_ptr<bridge::DisplayFramework>(); }, false},
        {"a failing lookup", []() -> std::shared_ptr<bridge::DisplayFramework> { throw std::runtime_error("no"); },
         false},
        {"one found", [framework] { return std::shared_ptr<bridge::DisplayFramework>(framework); }, true},
    };
    for (const auto& each : cases) {
        // Registering under the same name again takes the place of the round before, so each game
        // is made with the lookup of its own case. The lookup is copied into the maker, which runs
        // later, during the load.
        entries.add(bridge::ProbeGame::ENTRY, [this, lookup = each.lookup](const bridge::EntryContext&) {
            auto probe = runtime::make<bridge::ProbeGame>(script);
            lastProbe = probe;
            return bridge::EntryInstance{probe, probe->bridgeClass(), {}, lookup};
        });
        script.exerciseOn.clear();
        startSingleGame({{"spl", "false"}});
        delays.advance(0);
        ASSERT_EQ(gameHost().state(), GameWrapper::State::Hosted) << each.what;
        EXPECT_EQ(host->usesGpuFramework, each.uses) << each.what;
        EXPECT_EQ(host->gpuFrameworkReference != nullptr, each.uses) << each.what;
        // Unloading at the end of a round also keeps a framework found in it from being counted in
        // a later one.
        gameHost().shutdownGame();
        EXPECT_FALSE(host->usesGpuFramework) << each.what << ": the unload forgets it";
        EXPECT_EQ(host->gpuFrameworkReference, nullptr) << each.what;
    }
}

TEST_F(GameHostTest, AQuitFromInsideTheGamesHandlerUnloadsItAndExitsTheSingleGameApp)
{
    // The game asks to quit while it is still handling the pause message, so the host has to
    // unload a game whose own code is on the call stack.
    script.quitOn = std::string(bridge::ZKGameEvent::GAME_PAUSING);
    script.exerciseOn.clear();
    startSingleGame({{"spl", "false"}});
    delays.advance(0);
    const auto before = probeJournal();
    stage->post(runtime::StageEvents::DEACTIVATE);
    EXPECT_EQ(gameHost().state(), GameWrapper::State::Idle);
    EXPECT_EQ(platform.exits, 1);
    EXPECT_EQ(gameHost().gameLoader(), nullptr);
    ASSERT_NE(probe(), nullptr) << "the unloaded game lives on until its handler is done";
    // The game is told that it is quitting before it is cut off, and this is the last thing it
    // hears.
    EXPECT_EQ(probe()->journal().back(), "heard:zkwGameQuitting");
    // The object is still alive here, but its bridge has already let go of the instance: unloading
    // and freeing are two steps.
    EXPECT_FALSE(probe()->bridgeClass()->hasInstance());
    delays.advance(0);
    EXPECT_EQ(probe(), nullptr) << "and is freed on the next turn";
    EXPECT_TRUE(logged("Log From API:quitting from its own handler"));
}

TEST_F(GameHostTest, AnErrorThatEscapesAHandlerWhileAGameRunsIsLoggedAsTheModulesAndTheGameGoesOn)
{
    script.exerciseOn.clear();
    // Until the test ends, errors that escape a listener go to the recording sink, which notes
    // them and passes them to the watcher the host has set.
    runtime::ErrorScope scope(platform.errors);
    std::vector<std::pair<std::string, int>> lines;
    const auto fail = [](runtime::Event&) { throw std::runtime_error("no such item"); };
    // Each call adds another failing listener to the target and posts to it at once. Calling it
    // twice on one object would therefore give three errors, not two.
    const auto postFailing = [&](runtime::Object& target) {
        target.listen("broken", nullptr, fail);
        runtime::Event event("broken");
        target.post(event);
    };
    startSingleGame({{"spl", "false"}});
    // Replaced only after the start, so that lines logged while loading are not collected and the
    // count below is that of the errors.
    gameHost().log = [&](const std::string& text, int level) { lines.emplace_back(text, level); };
    ASSERT_EQ(gameHost().state(), GameWrapper::State::Hosted);
    int heardAfter = 0;
    postFailing(*probe());
    probe()->listen("broken", nullptr, [&](runtime::Event&) { ++heardAfter; });
    runtime::Event again("broken");
    // This post meets the failing listener again and then the counting one. Together with the
    // first post that makes two errors and one count.
    probe()->post(again);
    // The error text appears twice, and its inner quotes are not escaped in the raw part, so
    // quotes stand within quotes there.
    const std::string expected = "[UNCAUGHT MODULE ERROR] id=0,error=listener of \"broken\": no such item"
                                 "/raw=[uncaughtError module=\"game\" text=\"listener of \"broken\": no such item\"]"
                                 "--->stack:unavailable";
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines.front(), std::make_pair(expected, GameWrapper::ERROR_LEVEL));
    EXPECT_TRUE(logged(expected)) << "the debug log has it too";
    EXPECT_EQ(heardAfter, 1) << "the game's other listeners still hear";
    EXPECT_EQ(platform.errors.reported.size(), 2U) << "the run reports each error as before";

    gameHost().shutdownGame();
    lines.clear();
    // Posted on the stage, which outlasts the game. The error still escapes a listener, but with
    // no module loaded there is none to log it for.
    postFailing(*stage);
    EXPECT_TRUE(lines.empty()) << "an unloaded module has no errors";
}

TEST_F(GameHostTest, PauseResumeAndTheCancelledResume)
{
    script.exerciseOn.clear();
    startSingleGame({{"spl", "false"}});
    delays.advance(0);
    stage->post(runtime::StageEvents::ACTIVATE);
    // The two messages are those of the handshake. An activation counts as a return only after a
    // deactivation.
    EXPECT_EQ(heard().size(), 2U) << "the first activation sends nothing";
    stage->post(runtime::StageEvents::DEACTIVATE);
    stage->post(runtime::StageEvents::DEACTIVATE);
    EXPECT_EQ(count("zkwGamePausing"), 1) << "a second deactivation is quiet";
    stage->post(runtime::StageEvents::ACTIVATE);
    // 249 and then 1 more show that the resume is sent 250 ms after the activation, not with it.
    delays.advance(249);
    EXPECT_EQ(heard().back(), "zkwGamePausing");
    delays.advance(1);
    EXPECT_EQ(heard().back(), "zkwGameResumed");

    stage->post(runtime::StageEvents::DEACTIVATE);
    stage->post(runtime::StageEvents::ACTIVATE);
    delays.advance(100);
    stage->post(runtime::StageEvents::DEACTIVATE);
    // The resume was due 250 ms after the activation and 100 of them had passed, so 500 more go
    // well beyond it. A resume still pending would have been heard by now.
    delays.advance(500);
    EXPECT_EQ(heard().back(), "zkwGamePausing") << "a deactivation cancels the pending resume";
}

TEST_F(GameHostTest, ComingBackTurnsTheScreenBackWhereTheDeviceTurns)
{
    script.exerciseOn.clear();
    for (const bool turns : {true, false}) {
        SCOPED_TRACE(turns ? "a device that turns" : "a window that does not");
        // Set before the start, because the host notes the initial orientation while starting, and
        // only where the device turns.
        window.setTurns(turns);
        // The first round logs the very line that the second expects to be absent, so the log must
        // not carry over.
        systemLog.clear();
        startSingleGame({{"spl", "false"}});
        delays.advance(0);
        EXPECT_EQ(host->initialOrientation.has_value(), turns);
        // Stands for a device turned while the game runs; the activation below then has something
        // to turn back.
        stage->setOrientation(runtime::Orientation::Portrait);
        stage->post(runtime::StageEvents::DEACTIVATE);
        stage->post(runtime::StageEvents::ACTIVATE);
        EXPECT_EQ(stage->orientation(), turns ? runtime::Orientation::Landscape : runtime::Orientation::Portrait);
        EXPECT_EQ(logged("On resume.  Stage Orientation:portrait"), turns);
        // Where the window does not turn, the stage is still in portrait here. Setting it back
        // lets a further round start like the others.
        stage->setOrientation(runtime::Orientation::Landscape);
    }
}

TEST_F(GameHostTest, TapToResumeWaitsForTheTap)
{
    script.exerciseOn.clear();
    startSingleGame({{"spl", "false"}, {"tap", "true"}});
    delays.advance(0);
    stage->post(runtime::StageEvents::DEACTIVATE);
    stage->post(runtime::StageEvents::ACTIVATE);
    // Four times the usual 250 ms wait, so a missing resume means that it waits for the tap and is
    // not merely late.
    delays.advance(1000);
    EXPECT_EQ(heard().back(), "zkwGamePausing");
    auto* overlay = hub().resumeOverlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->parent(), stage.get());
    stage->post(runtime::StageEvents::DEACTIVATE);
    stage->post(runtime::StageEvents::ACTIVATE);
    EXPECT_EQ(hub().resumeOverlay(), overlay) << "the overlay is made once";
    // The last child is drawn on top, so the overlay covers the game and gets the tap even after a
    // second return.
    EXPECT_EQ(stage->childAt(stage->numChildren() - 1), overlay);
    click(*overlay);
    EXPECT_EQ(overlay->parent(), nullptr);
    // The app came back twice but the game is resumed once, by the tap.
    EXPECT_EQ(count("zkwGameResumed"), 1);
}

TEST_F(GameHostTest, TheBackKeyGoesToAGameThatTakesItAndClosesTheMoreGamesPageFirst)
{
    script.exerciseOn.clear();
    script.handlesBackButton = true;
    startSingleGame({{"spl", "false"}});
    delays.advance(0);
    pressBack();
    EXPECT_TRUE(backStopped);
    EXPECT_EQ(heard().back(), "zkUserPressedBackButton");

    hub().showMoreGames();
    // A counted reference, not a plain pointer: the page is asked for its parent after the hub has
    // closed it and may have let it go.
    const auto page = hub().moreGamesPage()->self<runtime::DisplayObject>();
    hub().showMoreGames();
    EXPECT_EQ(hub().moreGamesPage(), page.get()) << "a request while the page is open is ignored";
    delays.advance(0);
    EXPECT_EQ(heard().back(), "zkwMoreGamesShowing");
    EXPECT_TRUE(logged("Game state is:more_games"));
    pressBack();
    EXPECT_FALSE(hub().showingMoreGames());
    // The same key that reached the game before now closes the page. The game hears of the
    // dismissal and gets no back key message after it.
    EXPECT_EQ(heard().back(), "zkwMoreGamesDismissed");
    EXPECT_EQ(page->parent(), nullptr);
}

TEST_F(GameHostTest, TheBackKeyOfAGameThatLeavesItLetsTheDeviceSleep)
{
    script.exerciseOn.clear();
    startSingleGame({{"spl", "false"}});
    delays.advance(0);
    // Checked first, as the last line proves a change only if the window was kept awake until the
    // key was pressed.
    ASSERT_TRUE(window.keepAwake());
    pressBack();
    EXPECT_FALSE(backStopped);
    EXPECT_FALSE(window.keepAwake());
}

TEST_F(GameHostTest, AModuleThatCannotLoadEndsTheSingleGameAppWithAMessage)
{
    // With both modules gone the start fails twice with different results: the missing splash is
    // passed over, while the missing game ends the app.
    modules.modules.erase("game");
    modules.modules.erase("zkSplashAnim");
    startSingleGame();
    delays.advance(0);
    delays.advance(0);
    EXPECT_EQ(platform.exits, 1);
    EXPECT_NE(
        std::find_if(platform.traces.begin(), platform.traces.end(),
                     [](const std::string& line) { return line.find("could not load game") != std::string::npos; }),
        platform.traces.end());
    EXPECT_TRUE(logged("Splash not loaded, skipping it: no module at zkSplashAnim")) << "a missing splash is skipped";
}

TEST_F(GameHostTest, StorePagesOpenTheirLinkOrTheEncodedDefault)
{
    // Put in before the start, because `readPackagedText` looks a text up when it is asked for,
    // not when it delivers it.
    platform.packagedTexts["directLinks.xml"] =
        R"(<directLinks><amazon><link name="com.glimmerhall.ashgrove" uri="http://www.amazon.example/ash"/></amazon></directLinks>)";
    startSingleGame({{"ctx", "amazon"}});
    delays.advance(0);
    // Three ways to a page: a name listed in the file takes its link, an unlisted one is built
    // into the default address, and a full address passes through unchanged. In the default,
    // `com.other&x` becomes `air.com.other%26x`; left as it is, the `&` would begin another
    // parameter.
    gameHost().onOpenAppPurchasePage("com.glimmerhall.ashgrove");
    gameHost().onOpenAppPurchasePage("com.other&x");
    gameHost().onOpenAppPurchasePage("amzn://apps/android?p=com.glimmerhall.fernhollow");
    EXPECT_EQ(platform.links,
              (std::vector<std::string>{"http://www.amazon.example/ash",
                                        "http://www.amazon.example/gp/mas/dl/android?p=air.com.other%26x"
                                        "&referrer=utm_source%3Dcom.glimmerhall.hall",
                                        "amzn://apps/android?p=com.glimmerhall.fernhollow"}));
    startSingleGame({{"ctx", "ark"}});
    gameHost().onOpenAppPurchasePage("com.glimmerhall.ashgrove");
    EXPECT_TRUE(hub().showingMoreGames()) << "a context without more games shows its page instead";
}

}  // namespace
}  // namespace host::testing
