/*
 * Plays the arcade in the test town, from the menu through the difficulty, the map and the mode
 * chooser to a room and its end. `ArcadeRun` does the steps up to the open map, `enter` goes on
 * into a room, and `advance` moves time by hand. The tests read the controller's scene, map,
 * chooser and pop-up, the live and saved records, and what was reported to the host. Finishes are
 * posted as events, so a room can be won without finding its items.
 */
#include "games/briarstone/ArcadeModeController.h"

#include <gtest/gtest.h>

#include "TownHarness.h"
#include "games/core/Game.h"
#include "games/play/BaseHO.h"
#include "games/screens/ShortTextlMessage.h"

namespace games::briarstone {
namespace {

/// The town with the arcade entered from the menu at `level`, its map open.
struct ArcadeRun : testing::Town {
    explicit ArcadeRun(std::string_view level = "Normal")
    {
        // The first room's tutorial has its own tests; here it would only hold the clock.
        game().constants.isFirstPlay = false;
        // As after a map completed at casual, so that every difficulty can be chosen.
        game().gameInfo.isFinishedCasualNormal = true;
        // The menu click brings the controller in, so its pointer is taken after it; choosing the
        // difficulty then leads on to the map.
        click("0");
        arcade = as<ArcadeModeController>();
        EXPECT_TRUE(tap(level));
    }

    // Null both when no scene is running and when the scene is not a room; `arcade` itself must
    // already be set.
    BaseHO* room() const { return dynamic_cast<BaseHO*>(arcade->currentScene()); }

    /// Picks a map button and a find mode.
    void enter(std::string_view mapButton, std::string_view mode = "ByPicture")
    {
        EXPECT_TRUE(tap(mapButton));
        EXPECT_TRUE(tap(mode));
    }

    /// The messages shown on the root, by number.
    std::vector<int> messages() const
    {
        std::vector<int> shown;
        // Looks only at the root's direct children and keeps their order, which the expected lists
        // of numbers rely on.
        runtime::Container& root = game().root();
        for (int index = 0; index < root.numChildren(); ++index) {
            if (auto* message = dynamic_cast<ShortTextlMessage*>(root.childAt(index))) {
                shown.push_back(message->messageCount());
            }
        }
        return shown;
    }

    ArcadeModeController* arcade = nullptr;
};

TEST(ArcadeController, AFreshRunAsksTheDifficultyAndThenShowsTheMap)
{
    testing::Town town;
    town.click("0");
    auto* arcade = town.as<ArcadeModeController>();
    ASSERT_NE(arcade, nullptr);
    EXPECT_NE(arcade->difficultLevelScreen(), nullptr);
    EXPECT_EQ(arcade->map(), nullptr);

    // Expert opens only once the map has been completed.
    EXPECT_FALSE(town.tap("Expert"));
    EXPECT_TRUE(town.tap("Normal"));
    EXPECT_EQ(arcade->difficultLevelScreen(), nullptr);
    EXPECT_NE(arcade->map(), nullptr);
    EXPECT_EQ(town.game().gameInfo.difficultLevel, DifficultLevel::NORMAL);
    // Normal gives 90 seconds and a hint delay of 30, both in place by the time the map shows.
    EXPECT_EQ(town.game().constants.GAME_TIME, 90);
    EXPECT_EQ(town.game().constants.HINT_DELAY, 30);
}

TEST(ArcadeController, MoreGamesOpenTheTownsOwnPromotionScreenOverTheChooser)
{
    testing::Town town;
    town.click("0");
    ASSERT_NE(town.as<ArcadeModeController>(), nullptr);
    EXPECT_TRUE(town.tap("MoreGames"));
    // The host is not asked for its own screen, and the chooser underneath no longer takes taps.
    EXPECT_EQ(std::count(town.commands.begin(), town.commands.end(), bridge::Commands::REQUEST_SHOW_MORE_GAMES), 0);
    EXPECT_FALSE(town.tap("Normal"));
}

TEST(ArcadeController, OnlyAFindModeStartsTheRoomPicked)
{
    ArcadeRun run;
    EXPECT_TRUE(run.tap("ho1"));
    ASSERT_NE(run.arcade->modeSelectScreen(), nullptr);
    // A name that is no find mode leaves the chooser open, which is why ReturnToMap can still be
    // tapped.
    run.click("ByAnything");
    EXPECT_EQ(run.room(), nullptr);
    EXPECT_TRUE(run.tap("ReturnToMap"));
    EXPECT_EQ(run.arcade->modeSelectScreen(), nullptr);
    EXPECT_NE(run.arcade->map(), nullptr);

    run.enter("ho1", "BySilhouete");
    ASSERT_NE(run.room(), nullptr) << ::testing::PrintToString(run.logged);
    EXPECT_EQ(run.room()->room().key, "4");
    EXPECT_EQ(run.room()->mode(), HoType::SHAPES);
    EXPECT_EQ(run.arcade->map(), nullptr);
    EXPECT_TRUE(run.game().ticker().running());
    EXPECT_EQ(run.count("playing"), 1);
}

TEST(ArcadeController, AFinishedRoomIsScoredWithItsTimeBonusSavedAndSummed)
{
    ArcadeRun run;
    run.enter("ho1");
    run.advance(10'000);
    ASSERT_NE(run.room(), nullptr);
    // Read before the finish, because the controller has no current scene after it. Ten seconds
    // off 90 leave about 80, and the bounds allow some slack around that.
    const int secondsLeft = run.room()->secondsLeft();
    EXPECT_LT(secondsLeft, 90);
    EXPECT_GT(secondsLeft, 70);
    // With 80 seconds left, for example, the stored score would be 500 + 2 * 80 = 660.
    run.game().constants.SCORE_POINTS = 500;

    run.post(CustomEvents::SCENE_FINISHED);
    const GameInfo& record = run.game().gameInfo;
    EXPECT_EQ(record.sceneInfo[0].hoType[indexOf(HoType::IMAGES)], 1U);
    EXPECT_EQ(record.sceneInfo[0].score[indexOf(HoType::IMAGES)], static_cast<std::uint32_t>(500 + 2 * secondsLeft));
    EXPECT_TRUE(record.sceneInfo[1].isEnable);
    EXPECT_EQ(run.arcade->currentScene(), nullptr);
    EXPECT_FALSE(run.game().ticker().running());
    EXPECT_NE(run.arcade->popUpScreen(), nullptr);
    EXPECT_EQ(run.count("level_end"), 1);
    // The relay's request and the controller's own.
    EXPECT_EQ(run.adverts, 2);

    const auto stored = run.game().save().loadData();
    ASSERT_TRUE(stored);
    // The whole record is compared, so a change made after the save would show here.
    EXPECT_EQ(*stored, record);

    EXPECT_TRUE(run.tap("onNext"));
    EXPECT_NE(run.arcade->map(), nullptr);
}

TEST(ArcadeController, TheMapOverARoomHoldsItsCountdownThroughTheHostsPauses)
{
    ArcadeRun run;
    run.enter("ho1");
    run.advance(3'000);
    const int before = run.room()->secondsLeft();

    EXPECT_TRUE(run.tap("onPause"));
    EXPECT_TRUE(run.tap("map_btn"));
    ASSERT_NE(run.arcade->map(), nullptr);
    // The host's resume must not restart the clock while the map covers the room: five more
    // seconds pass and the count is unchanged.
    run.hostPause();
    run.hostResume();
    run.advance(5'000);
    EXPECT_EQ(run.room()->secondsLeft(), before);

    // The same room goes on where it stood.
    EXPECT_TRUE(run.tap("ho1"));
    EXPECT_EQ(run.arcade->map(), nullptr);
    run.advance(2'000);
    EXPECT_EQ(run.room()->secondsLeft(), before - 2);
}

TEST(ArcadeController, AnotherRoomPickedFromTheMapAbandonsTheRoomUnscored)
{
    ArcadeRun run;
    // The first slot done in pictures: the second is open, and its pictures too.
    GameInfo& record = run.game().gameInfo;
    record.sceneInfo[0].hoType[indexOf(HoType::IMAGES)] = 1;
    record.sceneInfo[1].isEnable = true;
    run.enter("ho1", "BySilhouete");
    EXPECT_TRUE(run.tap("onPause"));
    EXPECT_TRUE(run.tap("map_btn"));
    EXPECT_TRUE(run.tap("ho2"));
    // Picking another slot drops the running room at once, before a new mode is chosen.
    EXPECT_EQ(run.room(), nullptr);
    EXPECT_NE(run.arcade->modeSelectScreen(), nullptr);
    EXPECT_FALSE(record.sceneInfo[0].done(HoType::SHAPES));

    EXPECT_TRUE(run.tap("ByPicture"));
    ASSERT_NE(run.room(), nullptr);
    EXPECT_EQ(run.room()->room().key, "14");
    // A fresh countdown: it shows its full time at the first second.
    run.advance(2'000);
    EXPECT_EQ(run.room()->secondsLeft(), 89);
}

TEST(ArcadeController, ATimedOutRoomCanBePlayedAgain)
{
    ArcadeRun run("Expert");
    run.enter("ho1", "ByWord");
    // Expert gives 60 seconds, so 62 run it out. The replay keeps the room and its mode, and shows
    // 59 two seconds in.
    run.advance(62'000);
    ASSERT_NE(run.arcade->popUpScreen(), nullptr);
    EXPECT_EQ(run.adverts, 1);

    EXPECT_TRUE(run.tap("onPlayAgainTime"));
    ASSERT_NE(run.room(), nullptr);
    EXPECT_EQ(run.room()->room().key, "4");
    EXPECT_EQ(run.room()->mode(), HoType::WORDS);
    run.advance(2'000);
    EXPECT_EQ(run.room()->secondsLeft(), 59);
}

TEST(ArcadeController, TheMapToldAboutTheGateAndTheCompletion)
{
    ArcadeRun run;
    GameInfo& record = run.game().gameInfo;
    // Marks are set without scores, so the total stays under the first gate; with the slot before
    // that gate done, its points message is due.
    record.sceneInfo[0].hoType[indexOf(HoType::IMAGES)] = 1;
    record.sceneInfo[3].hoType[indexOf(HoType::IMAGES)] = 1;
    EXPECT_TRUE(run.tap("onMenu"));
    run.click("0");
    EXPECT_TRUE(run.tap("Continue"));
    run.arcade = run.as<ArcadeModeController>();
    EXPECT_EQ(run.messages(), std::vector<int>{2});

    // Places 0, 1, 2 and 6 are enough for completion; the places left at 0 do not hold it up. The
    // first gate's message was told at the last visit and does not come again.
    for (SceneInfo& scene : record.sceneInfo) {
        scene.hoType = {1, 1, 1, 0, 0, 0, 1};
    }
    record.isFinishedCasualNormal = true;
    EXPECT_TRUE(run.tap("onMenu"));
    // Counted before the arcade is entered again, so the check is for one more report and not for
    // a fixed total.
    const long ends = run.count("game_end");
    run.click("0");
    EXPECT_TRUE(run.tap("Continue"));
    // The second gate's points message, and the completion at normal.
    EXPECT_EQ(run.messages(), (std::vector<int>{3, 6}));
    EXPECT_EQ(run.count("game_end"), ends + 1);
}

}  // namespace
}  // namespace games::briarstone
