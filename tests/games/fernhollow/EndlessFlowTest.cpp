/*
 * Plays the endless match levels by taps on a game reloaded from a prepared record. restartWith
 * has to come first in a test, since game() hands out the second load that it makes. The tests
 * then find the board by name, post its end rather than play it through, and compare the goals,
 * the clock, the reported states and the stored level count.
 */
#include <gtest/gtest.h>

#include "ContinuedGame.h"
#include "games/minigames/MatchScene.h"
#include "games/minigames/TimeProgressBar.h"

namespace games::fernhollow {
namespace {

using testing::Continued;
using testing::FernhollowGame;
using testing::States;

TEST_F(Continued, EndlessLevelsGrowAndAWinIsKept)
{
    restartWith([](GameInfo& record) { record.matchThreeCount = 3; });
    ASSERT_TRUE(game().tap("0"));
    ASSERT_TRUE(game().tap("MatchThreeMode"));
    ASSERT_TRUE(game().tap("Continue")) << game().shownNames();
    auto* board = dynamic_cast<MatchScene*>(game().shown("MatchModeScene"));
    ASSERT_TRUE(board) << game().shownNames();
    // The first goal grows by 5 with the stored count: 5 * (3 + 1) = 20 here, 25 after the win,
    // and 5 for a new game at count 0.
    EXPECT_EQ(board->goals().rows().front().target, 20);
    EXPECT_EQ(board->time()->fullTime(), 85);

    post("MatchModeScene", CustomEvents::SCENE_FINISHED);
    EXPECT_EQ(game().game().save().loadData()->matchThreeCount, 4U);
    EXPECT_EQ(game().adverts, 1);
    ASSERT_TRUE(game().tap("onPlay")) << game().shownNames();
    // Looked up again, because the pointer above was taken for the level that has ended.
    board = dynamic_cast<MatchScene*>(game().shown("MatchModeScene"));
    ASSERT_TRUE(board);
    EXPECT_EQ(board->goals().rows().front().target, 25);
    EXPECT_EQ(game().takeStates(), (States{"playing", "level_end", "playing"}));

    // The board's own menu button leads back to the menu.
    ASSERT_TRUE(game().tap("onMenu")) << game().shownNames();
    EXPECT_EQ(game().takeStates(), (States{"main_menu"}));
}

TEST_F(Continued, TheHostsPauseStillsTheBoardsClockAndItsMusicUntilItResumes)
{
    restartWith([](GameInfo& record) { record.matchThreeCount = 1; });
    ASSERT_TRUE(game().tap("0"));
    ASSERT_TRUE(game().tap("MatchThreeMode"));
    ASSERT_TRUE(game().tap("Continue"));
    auto* board = dynamic_cast<MatchScene*>(game().shown("MatchModeScene"));
    ASSERT_TRUE(board) << game().shownNames();
    game().advance(3000);
    const int running = board->time()->currentTime();
    EXPECT_LT(running, 60);
    game().hostSays(bridge::Messages::GAME_PAUSING);
    EXPECT_FALSE(game().game().soundManager().isPlaying("muza"));
    game().advance(20000);
    EXPECT_EQ(board->time()->currentTime(), running);
    game().hostSays(bridge::Messages::GAME_RESUMED);
    EXPECT_TRUE(game().game().soundManager().isPlaying("muza"));
    game().advance(5000);
    // 5 seconds of running must take at least 4 off the clock, which leaves one for rounding.
    EXPECT_LT(board->time()->currentTime(), running - 3);
}

TEST_F(Continued, ANewEndlessGameStartsAtTheFirstLevelAndKeepsItAtOnce)
{
    restartWith([](GameInfo& record) { record.matchThreeCount = 7; });
    ASSERT_TRUE(game().tap("0"));
    ASSERT_TRUE(game().tap("MatchThreeMode"));
    ASSERT_TRUE(game().tap("NewGame"));
    auto* board = dynamic_cast<MatchScene*>(game().shown("MatchModeScene"));
    ASSERT_TRUE(board) << game().shownNames();
    EXPECT_EQ(board->goals().rows().size(), 5U);
    EXPECT_EQ(board->goals().rows().front().target, 5);
    EXPECT_EQ(board->time()->fullTime(), 60);
    // The reset is read from the store before anything is won, so the old count of 7 is already
    // gone there.
    EXPECT_EQ(game().game().save().loadData()->matchThreeCount, 0U);
}

}  // namespace
}  // namespace games::fernhollow
