/*
 * Checks what happens around a scene: its end, the time running out, starting it again, the shop
 * over a summary, and the values that outlive a controller. Events are posted on the game's bus,
 * sometimes as button clicks without a real button, and the probe controller records what it hears
 * and which scenes it starts. The game's shared constants carry the scene index, the score, the
 * zoom and the sound switches between controllers and screens. Table flags vary who stops the
 * clock and who asks for an advert.
 */
#include <gtest/gtest.h>

#include "games/core/SwitchButton.h"
#include "games/flow/FlowHarness.h"

namespace games {
namespace {

using testing::FlowHarness;

FlowHarness& inLevel(FlowHarness& flow)
{
    // No time is advanced here: taps go by screen and button name, and these tests do not depend
    // on the splash being over.
    flow.tap("menu", "0");
    flow.tap("modes", "CasualMode");
    return flow;
}

TEST(SceneFlow, ASceneEndResetsTheZoomReportsTheEndAndEndsTheScene)
{
    FlowHarness flow;
    inLevel(flow);
    flow.flow.relay().listenForScenes();
    // Set away from 1, so that the reset at the scene's end can be seen.
    flow.game().constants.CURRENT_ZOOM_SCALE = 2;
    // The reference keeps the room alive after the flow lets go of it, so it can still be asked
    // whether it was destroyed.
    const runtime::Ref<BaseScene> room = flow.one("room")->self<BaseScene>();
    postObject(flow.game().bus(), CustomEvents::SCENE_FINISHED, *room);
    EXPECT_EQ(flow.game().constants.CURRENT_ZOOM_SCALE, 1);
    EXPECT_TRUE(flow.game().ticker().isStop());
    EXPECT_TRUE(room->destroyed());
    EXPECT_EQ(flow.probe()->currentScene(), nullptr);
    EXPECT_EQ(flow.host.count("state level_end"), 1);
    EXPECT_EQ(flow.host.count("advert"), 1);
}

TEST(SceneFlow, AGameThatAsksTwiceAtASceneEndLeavesItsClockToTheSummary)
{
    FlowTable table = testing::probeTable();
    table.sceneEndStopsTicker = false;
    // This flag adds a request to the one that a scene end already makes, so a single end gives 2
    // adverts. `advertOnTimeEnd` then makes the later time end the third, while `level_end` is
    // still reported once.
    table.sceneEndRequestsAdvert = true;
    table.advertOnTimeEnd = true;
    FlowHarness flow(table);
    flow.flow.relay().listenForScenes();
    inLevel(flow);
    flow.game().bus().post(CustomEvents::SCENE_FINISHED);
    // The table leaves the clock alone at the scene's end, unlike in the test above.
    EXPECT_FALSE(flow.game().ticker().isStop());
    EXPECT_EQ(flow.host.count("advert"), 2);
    EXPECT_EQ(flow.host.count("state level_end"), 1);

    flow.game().bus().post(CustomEvents::TIME_END);
    EXPECT_EQ(flow.host.count("advert"), 3);
}

TEST(SceneFlow, ATimeUpShowsItsPopUpOverTheScene)
{
    FlowHarness flow;
    inLevel(flow);
    flow.game().bus().post(CustomEvents::TIME_END);
    BaseScene* timeUp = flow.one("timeUp");
    EXPECT_GT(flow.game().root().childIndex(*timeUp), flow.game().root().childIndex(*flow.one("room")));
    EXPECT_EQ(flow.probe()->popUpScreen(), timeUp);
    // The pop-up manager closes a pop-up whose button was pressed.
    flow.tap("timeUp", "onPlayAgainTime");
    EXPECT_TRUE(timeUp->destroyed());
    // The press closes the pop-up and also reaches the controller, once.
    EXPECT_EQ(flow.probe()->heard, (std::vector<std::string>{"onPlayAgainTime"}));
}

TEST(SceneFlow, AResumeFromAPopUpStartsTheCurrentSceneAgain)
{
    FlowHarness flow;
    inLevel(flow);
    flow.probe()->setCurrentSceneNum(4);
    // The click is posted without a pop-up on screen, since the controller goes by the button's
    // name. Entering the level started scene 0; with the index now 4 the list becomes 0, 4, and
    // `playing` is reported a second time.
    postData(flow.game().bus(), CustomEvents::BUTTON_CLICKED, ButtonClick{"onResume", {}});
    EXPECT_EQ(flow.probe()->started, (std::vector<std::uint32_t>{0, 4}));
    EXPECT_EQ(flow.host.count("state playing"), 2);
}

TEST(SceneFlow, TheMusicSwitchTurnsMusicAndEffectsTogether)
{
    FlowHarness flow;
    auto music =
        runtime::make<SwitchButton>(flow.game(), runtime::Picture::blank(40, 40), runtime::Picture::blank(40, 40));
    music->setPosition(900, 20);
    flow.game().layers().addChild(music);
    // The tap lands 10 to the right of and 10 below the switch's position, within its 40 by 40
    // picture. The same point is tapped again to turn everything back on.
    flow.harness.tap(910, 30);
    EXPECT_FALSE(flow.game().constants.IS_SOUND);
    EXPECT_FALSE(flow.game().constants.IS_SFX);
    EXPECT_FALSE(flow.game().soundManager().isPlaying(Sounds::MUSIC));
    flow.harness.tap(910, 30);
    EXPECT_TRUE(flow.game().constants.IS_SOUND);
    EXPECT_TRUE(flow.game().constants.IS_SFX);
    EXPECT_TRUE(flow.game().soundManager().isPlaying(Sounds::MUSIC));
}

TEST(SceneFlow, TheShopOpensOverTheSummaryAndLeadsBackToIt)
{
    FlowHarness flow;
    inLevel(flow);
    postData(flow.game().bus(), CustomEvents::BUTTON_CLICKED, ButtonClick{"more_btn", {}});
    EXPECT_NE(flow.one("moreGames"), nullptr);

    flow.game().bus().post(CustomEvents::SCENE_FINISHED);
    // The summary's shop button leaves the summary open.
    flow.one("summary")->graphicAs<Button>("onShop")->windowToDestroy = false;
    flow.tap("summary", "onShop");
    EXPECT_NE(flow.one("summary"), nullptr);
    flow.tap("shop", "onShopBack");
    EXPECT_TRUE(flow.shown("shop").empty());
    // The time-up pop-up takes over from the summary, so the shop opened next has no summary to
    // lead back to, and "none" is recorded for it.
    flow.game().bus().post(CustomEvents::TIME_END);
    postData(flow.game().bus(), CustomEvents::BUTTON_CLICKED, ButtonClick{"onShop", {}});
    flow.tap("shop", "onShopBack");
    EXPECT_EQ(flow.screens.backTo, (std::vector<std::string>{"summary", "none"}));
}

TEST(SceneFlow, ANewControllerTakesTheSceneIndexOfTheOneBefore)
{
    FlowHarness flow;
    inLevel(flow);
    flow.probe()->setCurrentSceneNum(6);
    // The index is written to the shared constants as well, and so survives the controller that
    // set it.
    EXPECT_EQ(flow.game().constants.CURRENT_SCENE_NUM, 6U);
    flow.tap("room", "onMenu");
    EXPECT_EQ(flow.controller()->currentSceneNum(), 6U);
}

TEST(SceneFlow, TheRecordIsLoadedWhenTheFlowStarts)
{
    // The flow is not started yet, because the record has to be in the save before the start reads
    // it.
    FlowHarness first(testing::probeTable(), false);
    GameInfo stored(first.game().table().record);
    stored.scoreStoryMode = 420;
    ASSERT_TRUE(first.game().save().saveData(stored));
    first.flow.start();
    EXPECT_TRUE(first.flow.gameManager().wasSave());
    // The stored story score of 420 becomes the running score as part of the start.
    EXPECT_EQ(first.game().constants.SCORE_POINTS, 420);
    EXPECT_EQ(first.screens.recordsLoaded, 1);

    // A second harness has a save of its own: nothing is found there and the score starts at 0.
    FlowHarness fresh;
    EXPECT_FALSE(fresh.flow.gameManager().wasSave());
    EXPECT_EQ(fresh.game().constants.SCORE_POINTS, 0);
}

}  // namespace
}  // namespace games
