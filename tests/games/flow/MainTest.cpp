/*
 * Loads the game through its entry and plays the host from the other side of the bridge, so the
 * startup handshake, the host's messages and unloading are checked end to end. The host's half
 * records what reaches it in two lists, one for reported states and one for commands and adverts.
 * Nothing is built until the game is on the stage and the host has said it is ready, so each test
 * takes both steps before it looks at a screen or sends a message.
 */
#include "games/flow/Main.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/BridgeWords.h"
#include "games/flow/FlowHarness.h"
#include "runtime/modules/ModuleFile.h"

namespace games {
namespace {

/// A game loaded as the host loads one: through its entry, with the host's half of the bridge played by the test.
struct LoadedGame {
    // Declared first and so destroyed last: the entry context refers to this harness's stage,
    // scheduler, mixer, random and stores, which have to outlive the loaded game.
    testing::GameHarness run{testing::smallTable(), testing::moduleWithSounds()};
    GameTable gameTable = testing::smallTable();
    FlowTable flowTable = testing::probeTable();
    testing::FakeScreens* screens = nullptr;
    bridge::EntryInstance loaded;
    std::vector<std::string> commands;
    std::vector<std::string> states;
    std::shared_ptr<bridge::CallTable> table = std::make_shared<bridge::CallTable>();

    LoadedGame()
    {
        // The run's own game makes way for the one that the entry makes.
        run.game.reset();
        // An empty stage lets the unloading test expect exactly zero children once the loaded game
        // is gone.
        run.stage->removeChildren();
        const bridge::EntryContext context{.stage = *run.stage,
                                           .module = run.module,
                                           .scheduler = &run.scheduler,
                                           .sound = &run.mixer,
                                           .random = &run.random,
                                           .stores = &run.stores,
                                           .fonts = runtime::testing::shippedFonts()};
        auto made = std::make_unique<testing::FakeScreens>();
        // The raw pointer is taken before the move hands ownership to the game. It is only
        // borrowed, and must not be used once the game has been released.
        screens = made.get();
        loaded = Main::make(context, Main::Parts{gameTable, flowTable, std::move(made)});
        // Both handlers capture `this`, so a LoadedGame has to stay where it was built; a copy or
        // a move would leave them writing to the old object.
        table->add(bridge::Entries::REPORT_GAME_STATE, [this](const bridge::Args& args) {
            states.push_back(bridge::textArg(args, 0));
            return bridge::Value();
        });
        table->add(bridge::Entries::SHOW_ADVERTISEMENT, [this](const bridge::Args&) {
            commands.emplace_back("advert");
            return bridge::Value();
        });
    }

    // The cast is unchecked: it relies on `Main::make` putting a Main at the root, and on `loaded`
    // not having been cleared.
    Main& main() const { return static_cast<Main&>(*loaded.root); }
    Game& game() const { return main().game(); }

    void addToStage() { run.stage->addChild(loaded.root); }
    void hostReady()
    {
        // The call table goes in before the ready call, because readiness may complete the
        // handshake and report `main_menu` at once, and that report needs its handler.
        loaded.bridge->setCallTable(table);
        // Keeps the word and its first argument, so a `zkLog` with the argument `pause` is stored
        // as "zkLog pause" and a word without arguments stands alone.
        loaded.bridge->containerReady([this](std::string_view word, std::string_view, const bridge::Args& args) {
            commands.push_back(std::string(word) + (args.empty() ? "" : " " + args[0].toText()));
        });
    }
    void message(std::string_view word) { loaded.bridge->onContainerMessage(word, {}); }
};

TEST(Main, BuildsNothingUntilBothHalvesOfTheHandshakeAreDoneInEitherOrder)
{
    for (const bool hostFirst : {false, true}) {
        LoadedGame load;
        // The promotion starts as the game comes onto the stage, before the game has said a word to the host.
        load.screens->onPromotionStart = [&load] { EXPECT_TRUE(load.commands.empty()); };
        if (hostFirst) {
            load.hostReady();
            // One half of the handshake is not enough: no state may be reported until the other
            // half follows.
            EXPECT_TRUE(load.states.empty());
            load.addToStage();
        } else {
            load.addToStage();
            EXPECT_TRUE(load.states.empty());
            EXPECT_TRUE(load.screens->screens.empty());
            load.hostReady();
        }
        EXPECT_EQ(load.states, (std::vector<std::string>{"main_menu"})) << hostFirst;
        EXPECT_EQ(load.commands, (std::vector<std::string>{"zkGameReady"})) << hostFirst;
        EXPECT_EQ(load.screens->promotionStarts, 1) << hostFirst;
        EXPECT_EQ(load.game().root().numChildren(), 2) << "the menu under the splash";
        EXPECT_TRUE(load.game().soundManager().isPlaying(Sounds::MUSIC));
    }
}

TEST(Main, TurnsTheHostsMessagesIntoTheGamesPauseAndQuit)
{
    LoadedGame load;
    load.addToStage();
    load.hostReady();
    // Drops the ready word of the handshake, so that the comparison below sees just what the pause
    // and the resume send.
    load.commands.clear();

    load.message(bridge::Messages::GAME_PAUSING);
    EXPECT_TRUE(load.game().ticker().isPause());
    EXPECT_FALSE(load.game().soundManager().isPlaying(Sounds::MUSIC));
    EXPECT_EQ(load.game().root().numChildren(), 3) << "the pause screen over the menu";
    load.message(bridge::Messages::GAME_RESUMED);
    EXPECT_EQ(load.commands, (std::vector<std::string>{"zkLog pause", "zkLog resume"}));

    load.game().bus().post(CustomEvents::SCENE_FINISHED);
    EXPECT_EQ(load.commands.back(), "advert");

    // The host's resume does not bring the music back under this table, so it is started by hand;
    // otherwise the check after quitting would pass on silence that was already there.
    load.game().sounds().playMusic();
    load.message(bridge::Messages::GAME_QUITTING);
    EXPECT_FALSE(load.game().soundManager().isPlaying(Sounds::MUSIC));
}

TEST(Main, UnloadingTheGameLeavesNothingOfItRunning)
{
    LoadedGame load;
    load.addToStage();
    load.hostReady();
    load.run.advance(1000);
    // Something has to be running and sounding here, or the zeros expected at the end would prove
    // nothing.
    ASSERT_GT(load.run.scheduler.liveTweens(), 0);
    ASSERT_GT(load.run.mixer.playingCount(), 0U);

    // The bridge is shut first, then the root leaves the stage, then the last references held here
    // go. After that `screens`, `main()` and `game()` are no longer usable.
    load.loaded.bridge->dispose();
    load.run.stage->removeChild(*load.loaded.root);
    load.loaded = {};
    // With the 1000 before, 7000 ms have passed, which is beyond the splash's whole life, so a
    // timer left behind would have had time to show itself.
    load.run.advance(6000);
    EXPECT_EQ(load.run.scheduler.liveTweens(), 0);
    EXPECT_EQ(load.run.scheduler.liveTimers(), 0);
    EXPECT_EQ(load.run.mixer.playingCount(), 0U);
    EXPECT_EQ(load.run.stage->numChildren(), 0);
}

}  // namespace
}  // namespace games
