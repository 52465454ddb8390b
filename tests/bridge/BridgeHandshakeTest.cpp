/*
 * Checks the handshake between the two halves of the bridge: the game calls `gameReady`, the host
 * calls `containerReady`, and the ready event and the `zkGameReady` command come out once both
 * have happened, whichever came first. A journal plays both ends, so one list shows events and
 * commands in the order they occurred. Further cases cover `create`, a bridge without an instance,
 * `dispose`, and the records the API keeps of its listeners.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bridge/BridgeClass.h"
#include "bridge/BridgeWords.h"
#include "bridge/ZKGameAPI.h"
#include "bridge/ZKGameEvent.h"

namespace {

using bridge::Args;
using bridge::BridgeClass;
using bridge::ZKGameEvent;

/// Writes down, in one list, what the game hears and what the host receives.
struct Journal : runtime::Object {
    std::vector<std::string> lines;
    void heard(runtime::Event& event) { lines.push_back("game:" + event.type()); }
    bridge::CommandEntry entry()
    {
        // The entry captures the bare journal, so it may be called only while the journal lives.
        // The words arrive as views and are copied into the line.
        return [this](std::string_view word, std::string_view gameId, const Args&) {
            lines.push_back("host:" + std::string(word) + "/" + std::string(gameId));
        };
    }
};

class BridgeHandshake : public ::testing::Test {
protected:
    void SetUp() override
    {
        journal = runtime::make<Journal>();
        api = bridgeClass.create(nullptr, "com.example.ashgrove");
        // These three listeners are the base of the record counts in the tests below.
        for (auto word : {ZKGameEvent::CONTAINER_READY, ZKGameEvent::SETTING_PLATFORM, ZKGameEvent::GAME_PAUSING}) {
            api->addEventListener(word, journal.get(), &Journal::heard);
        }
    }

    /// The host half as the host runs it: the handshake, then the platform again.
    void hostHalf()
    {
        // `setPlatform` stores the value without raising an event. The single `zkwSetPlatform` in
        // the first test comes from the message that ends this sequence.
        bridgeClass.setPlatform("desktop");
        bridgeClass.containerReady(journal->entry());
        bridgeClass.setPlatform("desktop");
        bridgeClass.onContainerMessage(bridge::Messages::SET_PLATFORM, {0});
    }

    BridgeClass bridgeClass;
    runtime::Ref<Journal> journal;
    runtime::Ref<bridge::ZKGameAPI> api;
};

TEST_F(BridgeHandshake, GameHalfFirstRaisesReadyInsideTheHostHalf)
{
    EXPECT_EQ(bridgeClass.platform(), bridge::PLATFORM_NOT_SET);
    EXPECT_EQ(bridgeClass.playerName(), bridge::PLAYER_NOT_SET);
    bridgeClass.gameReady();
    EXPECT_TRUE(journal->lines.empty());
    hostHalf();
    EXPECT_EQ(journal->lines,
              (std::vector<std::string>{"game:zkwContainerReady", "host:zkGameReady/com.example.ashgrove",
                                        "game:zkwSetPlatform"}));
    EXPECT_EQ(bridgeClass.platform(), "desktop");
}

TEST_F(BridgeHandshake, HostHalfFirstDropsMessagesUntilTheGameIsReady)
{
    EXPECT_THROW(api->log("too early"), std::logic_error);
    // Messages that come before `gameReady` are dropped, not queued: neither the platform message
    // sent in here nor the pause after it turns up in the list compared later. The stored platform
    // survives.
    hostHalf();
    bridgeClass.onContainerMessage(bridge::Messages::GAME_PAUSING, {0});
    EXPECT_TRUE(journal->lines.empty()) << "no message reaches a game that is not ready";
    EXPECT_EQ(bridgeClass.platform(), "desktop");

    // A command needs the host half alone, so this log goes out although the game is not ready
    // yet.
    api->log("now");
    bridgeClass.gameReady();
    // The repeated call must add nothing: the event and the command of the handshake appear once
    // each below.
    bridgeClass.gameReady();
    EXPECT_EQ(journal->lines, (std::vector<std::string>{"host:zkLog/com.example.ashgrove", "game:zkwContainerReady",
                                                        "host:zkGameReady/com.example.ashgrove"}));
    bridgeClass.onContainerMessage(bridge::Messages::GAME_PAUSING, {0});
    EXPECT_EQ(journal->lines.back(), "game:zkwGamePausing");
}

TEST_F(BridgeHandshake, CreateOnceAndUseOnlyWhatExists)
{
    EXPECT_THROW(bridgeClass.create(nullptr, "again"), std::logic_error);
    EXPECT_EQ(&bridgeClass.getInstance(), api.get());

    BridgeClass fresh;
    EXPECT_THROW(fresh.getInstance(), std::logic_error);
    EXPECT_THROW(fresh.gameReady(), std::logic_error);
    EXPECT_EQ(fresh.config(), nullptr) << "the flags exist only once the game has called create";
    EXPECT_EQ(fresh.gamedata(), nullptr);
    EXPECT_FALSE(fresh.coins().loggedIn());
}

TEST_F(BridgeHandshake, DisposeTakesEveryBridgeListenerOffAndForgetsTheInstance)
{
    int lambdaCalls = 0;
    api->addEventListener(ZKGameEvent::GAME_RESUMED, journal.get(), [&](runtime::Event&) { ++lambdaCalls; });
    api->addEventListener(ZKGameEvent::GAME_PAUSING, journal.get(), &Journal::heard);
    // Each addition makes a record, even a repeated one: three from `SetUp`, the lambda, and
    // `GAME_PAUSING` with the same owner and method again make 5.
    EXPECT_EQ(api->recordCount(), 5U);
    bridgeClass.gameReady();
    hostHalf();
    // Drops the lines of the handshake, so that a line found below could only come from `dispose`
    // or the late message.
    journal->lines.clear();

    bridgeClass.dispose();
    EXPECT_FALSE(api->hasListener(ZKGameEvent::GAME_PAUSING));
    EXPECT_FALSE(api->hasListener(ZKGameEvent::GAME_RESUMED));
    EXPECT_EQ(api->recordCount(), 0U);
    EXPECT_FALSE(bridgeClass.hasInstance());
    EXPECT_THROW(bridgeClass.getInstance(), std::logic_error);
    bridgeClass.onContainerMessage(bridge::Messages::GAME_RESUMED, {0});
    EXPECT_EQ(lambdaCalls, 0);
    EXPECT_TRUE(journal->lines.empty());
    // The ready flags stay: they belong to this load, which ends here.
    EXPECT_TRUE(bridgeClass.isGameReady());
    EXPECT_TRUE(bridgeClass.isContainerReady());
}

TEST_F(BridgeHandshake, ListenerAddedTwiceAndRemovedOnceLeavesNoRecord)
{
    api->addEventListener(ZKGameEvent::GAME_QUITTING, journal.get(), &Journal::heard);
    api->addEventListener(ZKGameEvent::GAME_QUITTING, journal.get(), &Journal::heard);
    // One removal clears both records of the pair: 3 + 2 goes back to 3, where dropping a single
    // record would leave 4.
    api->removeEventListener(ZKGameEvent::GAME_QUITTING, journal.get(), &Journal::heard);
    EXPECT_FALSE(api->hasListener(ZKGameEvent::GAME_QUITTING));
    EXPECT_EQ(api->recordCount(), 3U);
}

TEST(ZKGameEventTest, CloneAndText)
{
    const ZKGameEvent event(ZKGameEvent::GAME_PAUSING);
    const auto copy = event.clone();
    EXPECT_EQ(copy->type(), "zkwGamePausing");
    EXPECT_FALSE(copy->bubbles());
    EXPECT_EQ(event.toString(), "[ZKGameEvent type=\"zkwGamePausing\" bubbles=false cancelable=false eventPhase=2]");
}

}  // namespace
