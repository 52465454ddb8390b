/*
 * Checks how the host's pause and the player's pause act on the clock, the music and the pause
 * screen. The relay takes the host's calls, and the flow table decides whether a pause shows a
 * screen and whether the host's resume ends it. A pause puts a hold of its own on the clock, so
 * ending it restarts the clock only if nothing else holds or has stopped it. Most tests enter a
 * level first, because in the menu the clock is stopped anyway.
 */
#include <gtest/gtest.h>

#include "games/core/CustomEvents.h"
#include "games/flow/FlowHarness.h"

namespace games {
namespace {

using testing::FlowHarness;

/// A flow already in a level: the probe's room runs with its clock going and the music playing.
FlowHarness& inLevel(FlowHarness& flow)
{
    // Waits out the splash, so that the level is entered with no startup screen left over it.
    flow.harness.advance(6100);
    flow.tap("menu", "0");
    flow.tap("modes", "CasualMode");
    flow.harness.advance(500);
    return flow;
}

bool musicPlays(FlowHarness& flow)
{
    return flow.game().soundManager().isPlaying(Sounds::MUSIC);
}

TEST(PauseFlow, TheHostsPauseShowsOnePauseScreenThatHoldsTheClockUntilThePlayerResumes)
{
    FlowHarness flow;
    inLevel(flow);
    ASSERT_TRUE(flow.game().ticker().running());
    ASSERT_TRUE(musicPlays(flow));

    flow.flow.relay().onGamePausing();
    // A repeated pause must not stack a second screen, since one tap on resume has to end the
    // pause. Both calls are still logged, hence the count of 2 below.
    flow.flow.relay().onGamePausing();
    EXPECT_EQ(flow.shown("pause").size(), 1U);
    EXPECT_FALSE(flow.game().ticker().running());
    EXPECT_FALSE(musicPlays(flow));

    // This game's pause ends only on its pause screen.
    flow.flow.relay().onGameResumed();
    // The host's resume is logged but changes nothing else: screen, held clock and silence all
    // stay until the player taps.
    EXPECT_NE(flow.one("pause"), nullptr);
    EXPECT_FALSE(flow.game().ticker().running());
    EXPECT_FALSE(musicPlays(flow));
    EXPECT_EQ(flow.host.count("log pause"), 2);
    EXPECT_EQ(flow.host.count("log resume"), 1);

    flow.tap("pause", "windowOnResume");
    EXPECT_TRUE(flow.shown("pause").empty());
    EXPECT_TRUE(flow.game().ticker().running());
    EXPECT_TRUE(musicPlays(flow));
    EXPECT_NE(flow.one("room"), nullptr);
}

TEST(PauseFlow, AResumeFromElsewhereLeavesThePauseScreenUpWhereThePlayerEndsThePause)
{
    FlowHarness flow;
    inLevel(flow);
    flow.flow.relay().onGamePausing();
    flow.flow.relay().onGameResumed();
    // Posted on the bus rather than through the relay, the resume brings the music back, but the
    // clock stays held for as long as the pause screen is up.
    flow.game().bus().post(CustomEvents::GAME_RESUMED);
    EXPECT_NE(flow.one("pause"), nullptr);
    EXPECT_FALSE(flow.game().ticker().running());
    EXPECT_TRUE(musicPlays(flow));
    flow.tap("pause", "windowOnResume");
    EXPECT_TRUE(flow.shown("pause").empty());
    EXPECT_TRUE(flow.game().ticker().running());
}

TEST(PauseFlow, AGameWhoseHostResumeEndsThePauseClosesThePauseScreenByItself)
{
    FlowTable table = testing::probeTable();
    table.hostResumeEndsPause = true;
    // With closing on buttons switched off, the screen can disappear only because the host's
    // resume ends the pause.
    table.closesPopupsOnButtons = false;
    FlowHarness flow(table);
    inLevel(flow);
    flow.flow.relay().onGamePausing();
    ASSERT_NE(flow.one("pause"), nullptr);
    flow.flow.relay().onGameResumed();
    EXPECT_TRUE(flow.shown("pause").empty());
    EXPECT_TRUE(flow.game().ticker().running());
    EXPECT_TRUE(musicPlays(flow));
}

TEST(PauseFlow, APauseWithoutAPauseScreenLiftsOnlyItsOwnHoldOnTheClock)
{
    FlowTable table = testing::probeTable();
    table.pauseShowsPauseScreen = false;
    table.hostResumeEndsPause = true;
    FlowHarness flow(table);
    inLevel(flow);
    flow.flow.relay().onGamePausing();
    EXPECT_TRUE(flow.shown("pause").empty());
    EXPECT_FALSE(flow.game().ticker().running());
    EXPECT_FALSE(musicPlays(flow));
    flow.flow.relay().onGameResumed();
    EXPECT_TRUE(flow.game().ticker().running());
    EXPECT_TRUE(musicPlays(flow));

    // A tutorial that holds the countdown keeps it still through the host's pause and resume.
    BaseScene* room = flow.one("room");
    // Now the clock has two holds, the room's and the pause's. The resume lifts just the second,
    // so the clock stays still while the music returns.
    room->holdTicker();
    flow.flow.relay().onGamePausing();
    flow.flow.relay().onGameResumed();
    EXPECT_FALSE(flow.game().ticker().running());
    EXPECT_TRUE(musicPlays(flow));
}

TEST(PauseFlow, APauseInTheMenuLeavesTheStoppedClockStopped)
{
    FlowHarness flow;
    flow.flow.relay().onGamePausing();
    ASSERT_NE(flow.one("pause"), nullptr);
    flow.tap("pause", "windowOnResume");
    // Resuming removes the hold but does not start a clock that was stopped before the pause;
    // otherwise time would run in the menu.
    EXPECT_TRUE(flow.game().ticker().isStop());
    EXPECT_FALSE(flow.game().ticker().running());
}

TEST(PauseFlow, TheMenuFromThePauseScreenEndsThePauseBeforeTheSwitch)
{
    FlowHarness flow;
    inLevel(flow);
    flow.tap("room", "onPause");
    BaseScene* pause = flow.one("pause");
    flow.tap("pause", "onMenu");
    EXPECT_TRUE(pause->destroyed());
    // Leaving through the menu button has to undo the pause as well as close its screen: the music
    // plays again, and the clock is stopped by the switch, not left paused.
    EXPECT_TRUE(flow.game().ticker().isStop());
    EXPECT_TRUE(musicPlays(flow));
    ASSERT_EQ(flow.shown("menu").size(), 1U);
    EXPECT_TRUE(flow.one("menu")->holdsTicker());
    EXPECT_EQ(flow.probe(), nullptr);
}

TEST(PauseFlow, QuittingSilencesTheGame)
{
    FlowHarness flow;
    // Music has to be playing first, or the silence after quitting would show nothing.
    ASSERT_TRUE(musicPlays(flow));
    flow.flow.relay().onGameQuitting();
    EXPECT_FALSE(musicPlays(flow));
}

}  // namespace
}  // namespace games
