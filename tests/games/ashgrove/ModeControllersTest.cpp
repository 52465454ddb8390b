/*
 * Runs the story and match controllers inside the loaded game and follows a step or level from its
 * start to a timeout, a replay or a win. A test first switches controller, then moves play on with
 * clicks and with posted events such as the end of a scene or of its time. The screen on top, the
 * records and the constants show the result. The first story step opens with its dialog, which
 * must be finished before the room appears.
 */
#include <gtest/gtest.h>

#include "games/PackagedGame.h"
#include "games/ashgrove/AshgroveEntry.h"
#include "games/ashgrove/MatchModeController.h"
#include "games/ashgrove/StoryModeController.h"
#include "games/core/SaveData.h"
#include "games/minigames/MatchScene.h"
#include "games/play/BaseHO.h"
#include "games/screens/BaseCutScene.h"
#include "games/screens/MapaQuest.h"
#include "games/screens/PointSummary.h"
#include "games/screens/TimeUpScreen.h"

namespace games::ashgrove {
namespace {

/// Ashgrove loaded from its package, with one of its mode controllers running.
class ModeController : public ::testing::Test {
protected:
    void run(std::string_view controller)
    {
        // Has to come before a test looks for a mode's screen, because the loaded game starts at
        // its menu.
        postData(game().bus(), CustomEvents::CHANGE_CONTROLLER, std::string(controller));
    }
    Game& game() { return loaded.game(); }
    template <class Screen> Screen* shown() { return loaded.topScreen<Screen>(); }
    void click(std::string_view name, runtime::DisplayObject* control = nullptr) { loaded.click(name, control); }

    testing::PackagedGame loaded{std::string(ENTRY), makeEntry};
};

TEST(StoryStep, IsNamedByItsKindAndKey)
{
    EXPECT_EQ(StoryStep::of("ho_4"), (StoryStep{"ho", "4"}));
    // Only the first underscore splits the name, so a key may hold one itself: ho_2_2 is kind ho
    // with key 2_2.
    EXPECT_EQ(StoryStep::of("ho_2_2"), (StoryStep{"ho", "2_2"}));
    EXPECT_EQ(StoryStep::of("math_0"), (StoryStep{"math", "0"}));
    // The kind has to open the name and a key has to follow: shop_ho_1 has ho in the middle and ho
    // has no key, so both are refused.
    for (const char* other : {"onMenu", "enter_game_btn", "ho", "shop_ho_1", "more_btn"}) {
        EXPECT_EQ(StoryStep::of(other), std::nullopt) << other;
    }
}

TEST_F(ModeController, AStoryStepTriedAgainAfterItsTimeIsUpIsBuiltAfreshWithoutItsDialog)
{
    run(StoryModeController::NAME);
    auto* map = shown<MapaQuest>();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->y(), StoryModeController::MAP_Y);
    click("ho_4", map->levelButton(0));
    ASSERT_NE(shown<BaseCutScene>(), nullptr) << "the first step opens with its dialog";
    shown<BaseCutScene>()->post(CustomEvents::CUTSCENE_FINISHED);
    ASSERT_NE(shown<BaseHO>(), nullptr);
    // Held past its removal, so that its parent can be read below and the new room cannot take its
    // address.
    const auto first = shown<BaseHO>()->self<BaseHO>();
    EXPECT_EQ(shown<BaseCutScene>(), nullptr);

    game().bus().post(CustomEvents::TIME_END);
    ASSERT_NE(shown<TimeUpScreen>(), nullptr);
    click("onPlayAgainTime");
    ASSERT_NE(shown<BaseHO>(), nullptr);
    const auto again = shown<BaseHO>()->self<BaseHO>();
    EXPECT_NE(again, first);
    EXPECT_EQ(first->parent(), nullptr) << "the timed-out copy is gone";
    EXPECT_EQ(shown<BaseCutScene>(), nullptr) << "the dialog is not played again";
    // Reported once for both attempts: the replay adds no second playing state.
    EXPECT_EQ(std::count(loaded.states.begin(), loaded.states.end(), "playing"), 1);

    click("onLevelMenu");
    EXPECT_EQ(again->parent(), nullptr);
    EXPECT_NE(shown<MapaQuest>(), nullptr);
}

TEST_F(ModeController, AWonStepOpensTheNextSavesTheScoreAndShowsItsSummary)
{
    run(StoryModeController::NAME);
    click("ho_4", shown<MapaQuest>()->levelButton(0));
    shown<BaseCutScene>()->post(CustomEvents::CUTSCENE_FINISHED);
    // 40 points and 7 for the time left make the 47 saved below. The points in hand are back at 0
    // afterwards, so the next step does not start with them.
    game().constants.TEMP_SCORE_POINTS = 40;
    game().constants.TIME_TO_POINTS = 7;
    game().bus().post(CustomEvents::SCENE_FINISHED);

    ASSERT_NE(shown<PointSummary>(), nullptr);
    EXPECT_EQ(shown<BaseHO>(), nullptr);
    const auto stored = game().save().loadData();
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->sceneInfo[1].isEnable);
    EXPECT_FALSE(stored->sceneInfo[2].isEnable);
    EXPECT_EQ(stored->scoreStoryMode, 47U);
    EXPECT_EQ(game().constants.TEMP_SCORE_POINTS, 0);
    EXPECT_EQ(loaded.states.back(), "level_end");
}

TEST_F(ModeController, AnEndlessWinRaisesTheSavedLevelAndALossTriesTheSameLevelAgain)
{
    // Set before the controller starts, because its first level is built from this count: 3 gives
    // a target of 20, and 4 gives 25 at the end of the test.
    game().gameInfo.matchThreeCount = 3;
    run(MatchModeController::NAME);
    auto* level = shown<MatchScene>();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->goals().rows().front().target, 20);
    // Held, so that the level played again cannot be made where the lost one stood.
    const auto lost = level->self<MatchScene>();

    game().bus().post(CustomEvents::TIME_END);
    click("onPlayAgainTime");
    auto* again = shown<MatchScene>();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, level);
    // A loss leaves the count alone, so the same target comes back.
    EXPECT_EQ(game().gameInfo.matchThreeCount, 3U);
    EXPECT_EQ(again->goals().rows().front().target, 20);

    game().bus().post(CustomEvents::SCENE_FINISHED);
    // The win takes the level down, and the next one waits for the onPlay click.
    EXPECT_EQ(shown<MatchScene>(), nullptr);
    const auto stored = game().save().loadData();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->matchThreeCount, 4U);
    click("onPlay");
    ASSERT_NE(shown<MatchScene>(), nullptr);
    EXPECT_EQ(shown<MatchScene>()->goals().rows().front().target, 25);
}

}  // namespace
}  // namespace games::ashgrove
