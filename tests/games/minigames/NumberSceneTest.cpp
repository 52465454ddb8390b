/*
 * Plays the number level through real drags on the stage and checks how it is won, lost, timed and
 * left. The fixture puts a scene on the harness game and records merges from the grid, while the
 * harness records what reaches the bus. Swiping does not move the scheduler, so time passes only
 * where a test advances it; that is what lets the tests tell a loss by a full board from a loss by
 * the clock.
 */
#include "games/minigames/NumberScene.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "games/minigames/MiniGameHarness.h"
#include "games/minigames/SceneButtonView.h"
#include "games/minigames/TimeProgressBar.h"

namespace games {
namespace {

using testing::MiniGameHarness;

struct NumberFixture {
    NumberFixture(const MiniGameTable& miniGames, std::vector<GoalRow> goals, TimeRow time, bool training = false)
        : harness(miniGames)
    {
        const SceneFile file = harness.file("Json/2048Scenes.txt");
        scene = runtime::make<NumberScene>(harness.setup(), file, std::move(goals), time, file.bonus(0), training);
        harness.game->root().addChild(scene);
        scene->grid()->listen(CustomEvents::NUMBER_VALUE_CHANGED, nullptr, [this](runtime::Event& event) {
            merged.push_back(payloadOf<NumberChange>(event)->value);
        });
    }

    /// A real swipe across the board, turning round the four directions.
    void swipe()
    {
        static constexpr runtime::Point WAYS[] = {{40, 0}, {0, 40}, {-40, 0}, {0, -40}};
        // Goes right, down, left, up and round again, starting from the field {1, 1}. The counter
        // keeps running between calls, so a swipe's direction depends on all those before it.
        harness.drag(scene->grid()->stagePointOf({1, 1}), WAYS[swipes++ % 4]);
    }
    /// Swipes until `done` holds, at most `limit` times; answers whether it came to hold.
    template <class F> bool swipeUntil(F done, int limit = 3000)
    {
        // The limit keeps a board that can no longer change from looping forever.
        for (int i = 0; i < limit && !done(); ++i) {
            swipe();
        }
        return done();
    }
    int count(const std::string& word) const
    {
        return static_cast<int>(std::count(harness.heard.begin(), harness.heard.end(), word));
    }

    // Declared before the scene, so it is destroyed after it and the game outlives what stands on
    // it.
    MiniGameHarness harness;
    runtime::Ref<NumberScene> scene;
    std::vector<int> merged;
    int swipes = 0;
};

TEST(NumberScene, SwipesMergeTowardTheGoalAndTheWinPlaysOutBeforeTheLevelEnds)
{
    NumberFixture fixture(ashgroveMiniGames(), {{1, 0, "8"}}, {90, 80, 70});
    ASSERT_TRUE(fixture.swipeUntil([&] { return fixture.scene->outcome() == Outcome::Won; }));
    EXPECT_EQ(fixture.merged.back(), 8) << "the merge into 8 wins";
    EXPECT_TRUE(fixture.harness.game->ticker().isStop());
    const int left = fixture.scene->secondsLeft();
    EXPECT_EQ(fixture.harness.game->constants.TEMP_SCORE_POINTS, left);

    const std::vector<int> counted = fixture.merged;
    fixture.swipe();
    EXPECT_EQ(fixture.merged, counted) << "the board takes no swipe after the win";
    // The two steps bracket the end of the win: nothing is sent 0.7 seconds after WIN_DELAY, and
    // the level has finished by 0.9.
    fixture.harness.advance(NumberScene::WIN_DELAY + 0.7);
    EXPECT_EQ(fixture.count("SCENE_FINISHED"), 0);
    fixture.harness.advance(0.2);
    EXPECT_EQ(fixture.count("SCENE_FINISHED"), 1);
    EXPECT_EQ(fixture.harness.game->constants.TIME_TO_POINTS, left);
}

TEST(NumberScene, EveryFourMadeAddsItsBonusSecondsAndTilesBornOnTheBoardNeverCount)
{
    // The 4096 row keeps the level open while the row for 4 goes on counting.
    NumberFixture fixture(ashgroveMiniGames(), {{1, 0, "4096"}, {1, 0, "4"}}, {90, 80, 70});
    ASSERT_TRUE(fixture.swipeUntil([&] { return std::count(fixture.merged.begin(), fixture.merged.end(), 4) >= 3; }));
    // Counted afresh, because one swipe can make two fours and pass three. No time has gone by, so
    // three fours leave 90 + 30 = 120 seconds.
    const auto fours = std::count(fixture.merged.begin(), fixture.merged.end(), 4);
    EXPECT_EQ(fixture.scene->secondsLeft(), 90 + 10 * static_cast<int>(fours));
    EXPECT_EQ(fixture.scene->goals().rows()[1].count, fours);
    EXPECT_EQ(fixture.scene->outcome(), Outcome::Playing) << "a row reached goes on counting while others wait";
}

TEST(NumberScene, ABoardWithoutAMoveLosesOnceAndTakesNoMoreSwipes)
{
    NumberFixture fixture(briarstoneMiniGames(), {{1, 0, "4096"}}, {90, 80, 70});
    // The clock stands still while swiping, so this time_end comes from the board having no move
    // left, though the outcome is the same TimedOut as for the clock.
    ASSERT_TRUE(fixture.swipeUntil([&] { return fixture.count("time_end") > 0; }));
    EXPECT_EQ(fixture.scene->outcome(), Outcome::TimedOut);
    EXPECT_EQ(fixture.scene->grid()->childByName("fields")->alpha(), 0) << "Briarstone's board vanishes";
    const long long sum = fixture.scene->grid()->board().sum();
    for (int i = 0; i < 8; ++i) {
        fixture.swipe();
    }
    fixture.harness.advance(200);
    EXPECT_EQ(fixture.count("time_end"), 1);
    EXPECT_EQ(fixture.scene->grid()->board().sum(), sum);
}

TEST(NumberScene, TheTimeRunningOutLosesOnceAndTheBoardThenTakesNoSwipe)
{
    NumberFixture fixture(ashgroveMiniGames(), {{1, 0, "4096"}}, {20, 10, 5});
    // Stops half a second short of the 20 second limit; the next step goes to 20.5 and crosses it.
    fixture.harness.advance(19.5);
    EXPECT_EQ(fixture.count("time_end"), 0);
    fixture.harness.advance(1);
    EXPECT_EQ(fixture.count("time_end"), 1);
    const long long sum = fixture.scene->grid()->board().sum();
    for (int i = 0; i < 4; ++i) {
        fixture.swipe();
    }
    EXPECT_EQ(fixture.scene->grid()->board().sum(), sum);
    EXPECT_EQ(fixture.scene->outcome(), Outcome::TimedOut);
    // Starts the clock again by hand to show that a level already lost does not send time_end a
    // second time.
    fixture.harness.game->ticker().startTime();
    fixture.harness.advance(30);
    EXPECT_EQ(fixture.count("time_end"), 1);
}

TEST(NumberScene, TheTrainingScoresEveryMergeUpToTheWinAndItsButtonsGoQuiet)
{
    NumberFixture fixture(briarstoneMiniGames(), {{1, 0, "16"}}, {0}, true);
    EXPECT_EQ(fixture.scene->time(), nullptr);
    auto* again = fixture.scene->childByName("onPlayAgainTime");
    ASSERT_TRUE(again);
    fixture.harness.tap(*again);
    EXPECT_EQ(fixture.count("click onPlayAgainTime"), 1);

    ASSERT_TRUE(fixture.swipeUntil([&] { return fixture.scene->outcome() == Outcome::Won; }));
    // The score is the sum of the merged values: two fours and an 8 would give 16. Tiles born on
    // the board add nothing.
    int sum = 0;
    for (int value : fixture.merged) {
        sum += value;
    }
    EXPECT_EQ(fixture.scene->trainingScore(), sum);
    EXPECT_EQ(fixture.merged.back(), 16);
    EXPECT_FALSE(fixture.harness.stage->reachablePoint(*again)) << "no button answers once the level is won";
    fixture.harness.advance(NumberScene::WIN_DELAY + 1);
    EXPECT_EQ(fixture.count("SCENE_FINISHED"), 1);
}

TEST(NumberScene, LeavingDuringTheWinLeavesNothingRunning)
{
    NumberFixture fixture(ashgroveMiniGames(), {{1, 0, "4"}}, {90, 80, 70});
    ASSERT_TRUE(fixture.swipeUntil([&] { return fixture.scene->outcome() == Outcome::Won; }));
    // Lands in the middle of the win, before SCENE_FINISHED, so that destroy() has to cancel what
    // is still pending.
    fixture.harness.advance(1);
    fixture.scene->destroy();
    EXPECT_EQ(fixture.harness.scheduler.liveTweens(), 0);
    EXPECT_EQ(fixture.harness.scheduler.liveTimers(), 0);
    fixture.harness.advance(20);
    EXPECT_EQ(fixture.count("SCENE_FINISHED"), 0);
}

}  // namespace
}  // namespace games
