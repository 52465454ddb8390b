/*
 * Opens the points summary that ends a level and checks what its fields show while the scores
 * count up or down. A test builds a ScreensHarness, sets the scores and seconds it needs in the
 * game, and only then opens the summary, because opening can already change the score, save it and
 * start the count. From there time moves through harness.advance, so a test can stop at a chosen
 * frame. In the counting tests tf2 is the time, tf3 the level's points and tf4 the total.
 */
#include <gtest/gtest.h>

#include "games/core/Button.h"
#include "games/screens/MainItem.h"
#include "games/screens/PointSummary.h"
#include "games/screens/ScreensHarness.h"

namespace games {
namespace {

using testing::ScreensHarness;
using testing::Which;

// The summary is put under the game's root before it is returned, so a caller gets it already
// open. The default level 3 matches sceneInfo[3], where the first test sets its stars.
runtime::Ref<PointSummary> summary(ScreensHarness& harness, int levelScore, std::uint32_t level = 3)
{
    auto shown = std::static_pointer_cast<PointSummary>(harness.screens->pointSummary(levelScore, level));
    harness.game->root().addChild(shown);
    return shown;
}

std::string text(const PointSummary& shown, std::string_view field)
{
    return shown.field(field)->text();
}

TEST(Summary, TheStorySummaryAddsTheTimeAndSavesBeforeItCountsThenCountsToTheStoryScore)
{
    ScreensHarness harness(Which::ASHGROVE);
    Constants& constants = harness.game->constants;
    constants.SCORE_POINTS = 1000 + 60;  // the story score, with this level's 60 points already in it
    constants.TIME_TO_POINTS = 25;
    harness.game->gameInfo.sceneInfo[3].starsNum = 2;
    auto shown = summary(harness, 60);
    // Opening adds the time at one point a second: 1060 + 25 = 1085.
    EXPECT_EQ(constants.SCORE_POINTS, 1085);
    EXPECT_EQ(harness.game->save().loadData()->scoreStoryMode, 1085u) << "saved at opening";
    // The total starts without what is still to be counted: 1085 - 60 - 25 = 1000.
    EXPECT_EQ(text(*shown, "tf4"), "1000");
    EXPECT_EQ(text(*shown, "tf2"), "24") << "the first second counts at once";
    harness.advance(2000);
    EXPECT_EQ(text(*shown, "tf2"), "0");
    EXPECT_EQ(text(*shown, "tf3"), "0");
    EXPECT_EQ(text(*shown, "tf4"), "1085");
    EXPECT_EQ(shown->graphic("star1")->alpha(), 1);
    EXPECT_EQ(shown->graphic("star2")->alpha(), 1);
    EXPECT_EQ(shown->graphic("star3")->alpha(), 0);
    EXPECT_EQ(harness.screens->avatar()->parent(), shown.get());
}

TEST(Summary, ALevelThatHintsLeftBelowNothingCountsDownToTheStoryScore)
{
    ScreensHarness harness(Which::ASHGROVE);
    harness.game->constants.SCORE_POINTS = 990;
    harness.game->constants.TIME_TO_POINTS = 0;
    auto shown = summary(harness, -10);
    // The total starts 10 above the story score, and its count begins at once.
    EXPECT_EQ(text(*shown, "tf4"), "996");
    // What has left one field is already in the other: 996 + (-6) = 990, the story score.
    EXPECT_EQ(text(*shown, "tf3"), "-6");
    harness.advance(500);
    EXPECT_EQ(text(*shown, "tf3"), "0");
    EXPECT_EQ(text(*shown, "tf4"), "990");
}

TEST(Summary, TheLastStoryLevelsNextButtonOnlyClosesTheSummary)
{
    ScreensHarness harness(Which::ASHGROVE);
    auto last = summary(harness, 10, PointSummary::LAST_STORY_LEVEL);
    ASSERT_TRUE(last->graphic("onLevelMenu"));
    harness.tap(*last->graphic("onLevelMenu"));
    EXPECT_EQ(harness.clicks.back(), "onEnd");
}

TEST(Summary, ClosingDuringTheCountLeavesNoStepBehind)
{
    ScreensHarness harness(Which::ASHGROVE);
    harness.game->constants.SCORE_POINTS = 500;
    harness.game->constants.TIME_TO_POINTS = 120;
    auto shown = summary(harness, 100);
    // The field is held on its own, so its text can still be read once the summary is destroyed.
    const auto timeScore = shown->field("tf2")->self<Text>();
    const std::string before = timeScore->text();
    shown->destroy();
    harness.advance(3000);
    EXPECT_EQ(timeScore->text(), before);
}

TEST(Summary, TheArcadeSummaryWaitsThenCountsTwoPointsASecondIntoTheTotal)
{
    ScreensHarness harness(Which::FERNHOLLOW);
    Game& game = *harness.game;
    game.constants.gameMode = GameMode::ARCADE;
    game.constants.difficultLevel = DifficultLevel::NORMAL;
    game.constants.TIME_TO_POINTS = 65;
    // 65 seconds at two points each give 130, and 170 + 130 = 300, so the shown total has to climb
    // from 0.
    game.gameInfo.sceneInfo[0].score[0] = 300;  // the game's total, this level's points and bonus in it
    auto shown = summary(harness, 170);
    EXPECT_TRUE(game.constants.isTutorial) << "the host's resume must not restart the countdown meanwhile";
    EXPECT_EQ(text(*shown, "tf2"), "");
    // Stops one frame short of the end of the wait.
    harness.advance(PointSummary::WAIT * 1000 - ScreensHarness::FRAME_MS);
    EXPECT_EQ(text(*shown, "tf2"), "") << "nothing counts during the wait";
    // The time as each step shows it, frame by frame.
    std::vector<std::string> shownTimes;
    while (shownTimes.size() < 6) {
        harness.advance(ScreensHarness::FRAME_MS);
        // A text is noted only when it changes, but the first frame's is noted whatever it is, so
        // 01:04 must appear on the very frame that ends the wait.
        if (shownTimes.empty() || shownTimes.back() != text(*shown, "tf2")) {
            shownTimes.push_back(text(*shown, "tf2"));
        }
    }
    EXPECT_EQ(shownTimes, (std::vector<std::string>{"01:04", "01:03", "01:02", "01:01", "01:00", "00:59"}));
    harness.advance(10000);
    EXPECT_EQ(text(*shown, "tf3"), "0");
    EXPECT_EQ(text(*shown, "tf4"), "300");
    shown->destroy();
    EXPECT_FALSE(game.constants.isTutorial);
}

TEST(Summary, AtCasualDifficultyNoTimeIsCountedOrShown)
{
    ScreensHarness harness(Which::BRIARSTONE);
    harness.game->constants.gameMode = GameMode::ARCADE;
    harness.game->constants.TIME_TO_POINTS = 40;
    harness.game->gameInfo.sceneInfo[0].score[0] = 90;
    auto shown = summary(harness, 90);
    EXPECT_FALSE(shown->graphic("tf2")->visible());
    EXPECT_FALSE(shown->graphic("label1")->visible());
    // The 40 seconds set above must add nothing: the total stays at the level's own 90.
    harness.advance(2000);
    EXPECT_EQ(text(*shown, "tf4"), "90");
}

TEST(Summary, BriarstonesMemoryRunCountsItsBonusOneToOneUpToTheRunsPoints)
{
    ScreensHarness harness(Which::BRIARSTONE);
    Game& game = *harness.game;
    game.constants.gameMode = GameMode::MEMORY_MODE;
    game.gameInfo.difficultLevel = DifficultLevel::NORMAL;
    game.constants.SCORE_POINTS = 64;  // 40 for the board, 24 of time
    game.constants.TIME_TO_POINTS = 24;
    auto shown = summary(harness, 40);
    harness.advance(200 + 15);
    // After 215 ms exactly one second has been taken from the 24.
    EXPECT_EQ(text(*shown, "tf2"), "23");
    harness.advance(10000);
    EXPECT_EQ(text(*shown, "tf4"), "64");
}

TEST(Summary, FernhollowsStorySummaryShowsTheStoryScoreAndRefreshesItAfterTheShop)
{
    ScreensHarness harness(Which::FERNHOLLOW);
    harness.game->constants.SCORE_POINTS = 2600;
    auto shown = summary(harness, 100);
    EXPECT_EQ(text(*shown, "tf1"), "2600");
    // The score falls while the summary is open, as after a purchase; tf1 would still read 2600 if
    // coming back did not refresh it.
    harness.game->constants.SCORE_POINTS = 1400;
    harness.screens->backFromShop(shown.get());
    EXPECT_EQ(text(*shown, "tf1"), "1400");
    EXPECT_EQ(harness.screens->avatar()->parent(), shown.get());
}

}  // namespace
}  // namespace games
