/*
 * Checks the panels of the three games against a running round: time bar, clock hand, countdown,
 * score, hint cooldown, item places, map and menu buttons, and the memory preview. The helpers
 * reach into the panel's view by the names of its graphics, so a renamed graphic breaks them. Time
 * is mostly advanced to a little past or between whole seconds, which keeps the readings clear of
 * the tick itself. Where a test needs a second set of rules it builds a second harness.
 */
#include <gtest/gtest.h>

#include "PlayHarness.h"
#include "games/ashgrove/PlayTable.h"
#include "games/briarstone/PlayTable.h"
#include "games/core/TimerTextField.h"
#include "games/fernhollow/PlayTable.h"
#include "games/play/MemoScreen.h"
#include "games/play/panel/BaseTimeBar.h"
#include "games/play/panel/ThreeSlotPanel.h"
#include "games/play/panel/TwelvePlacePanel.h"

namespace games::testing {
namespace {

BaseScene& panelScene(BaseHO& round)
{
    // A cast to a reference throws when the view is of another kind, so the test fails here and
    // not on a null pointer later.
    return dynamic_cast<BaseScene&>(round.panel()->view());
}

runtime::Clip& cooldownClip(BaseHO& round)
{
    return *panelScene(round).graphicAs<runtime::Clip>("hint_UNACTIVE_btn");
}

BaseTimeBar* timeBarOf(BaseHO& round)
{
    // The bar has no name to ask for, so it is found by type among the direct children. The result
    // is null when the panel has none.
    for (const auto& child : panelScene(round).children()) {
        if (auto* bar = dynamic_cast<BaseTimeBar*>(child.get())) {
            return bar;
        }
    }
    return nullptr;
}

TestRoom fernhollowRoom()
{
    TestRoom room;
    // The overlay goes in just before item 36, or after the last item when the room has no item
    // 36.
    room.overlayAfter = 36;
    room.words = false;
    room.graphics = true;
    return room;
}

TEST(Panel, AshgrovesBarEmptiesATickBeforeTheCountdownShowsItsEndAndItsHintCostsTheLevelsPoints)
{
    PlayHarness h("ashgrove", ashgroveRound());
    h.game->constants.GAME_TIME = 20;
    h.game->constants.HINT_DELAY = 4;
    ASSERT_TRUE(h.start("4", HoType::IMAGES, GameMode::STORY, DifficultLevel::CASUAL));
    h.game->ticker().startTime();
    BaseHO& round = *h.round;
    // Frame 104 is where the cooldown clip rests while the hint is ready.
    EXPECT_EQ(cooldownClip(round).currentFrame(), 104);
    EXPECT_EQ(round.panel()->scoreShown(), "00");
    BaseTimeBar* bar = timeBarOf(round);
    ASSERT_TRUE(bar);
    // Of the 20 seconds 19 have ticked by, which leaves the bar at 1. The bar reaches 0 at 20.5 s
    // while the label still says 00:01, the label reaches 00:00 at 21.5 s, and the end of time is
    // told at 22.5 s.
    h.advance(19'500);
    EXPECT_EQ(bar->currentStart(), 1);
    h.advance(1000);
    EXPECT_EQ(bar->currentStart(), 0);
    EXPECT_FALSE(bar->listening());
    EXPECT_EQ(round.panel()->timerTextField()->label().text(), "00:01");
    h.advance(1000);
    EXPECT_EQ(round.panel()->timerTextField()->label().text(), "00:00");
    EXPECT_EQ(h.timeEnds(), 0);
    h.advance(1000);
    EXPECT_EQ(h.timeEnds(), 1);

    PlayHarness g("ashgrove", ashgroveRound());
    g.game->constants.HINT_DELAY = 4;
    ASSERT_TRUE(g.start("4", HoType::IMAGES, GameMode::STORY, DifficultLevel::CASUAL));
    // There are just 5 points to pay the hint with. They all go, and neither score falls below
    // zero.
    g.game->constants.TEMP_SCORE_POINTS = 5;
    g.tap(*panelScene(*g.round).graphic("hint_btn"));
    EXPECT_EQ(g.game->constants.TEMP_SCORE_POINTS, 0);
    EXPECT_EQ(g.game->constants.SCORE_POINTS, 0);
    EXPECT_EQ(g.round->panel()->scoreShown(), "00");
    EXPECT_EQ(cooldownClip(*g.round).currentFrame(), 1);
    // The clip spends the 4 s of HINT_DELAY on the frames before 60: it is between 1 and 60 after
    // 2 s and at 60 or beyond after 4.1 s. It then plays on and has reached 104 by 6.1 s.
    g.advance(2000);
    EXPECT_GT(cooldownClip(*g.round).currentFrame(), 1);
    EXPECT_LT(cooldownClip(*g.round).currentFrame(), 60);
    g.advance(2100);
    EXPECT_GE(cooldownClip(*g.round).currentFrame(), 60);
    g.advance(2000);
    EXPECT_EQ(cooldownClip(*g.round).currentFrame(), 104);
}

TEST(Panel, AshgrovesItemsCounterCountsEveryFindDown)
{
    PlayHarness h("ashgrove", ashgroveRound());
    ASSERT_TRUE(h.start("4", HoType::WORDS, GameMode::ARCADE, DifficultLevel::CASUAL));
    auto& panel = dynamic_cast<ThreeSlotPanel&>(*h.round->panel());
    EXPECT_FALSE(panel.timerTextField());
    // Starts with the count before any find, so twelve finds give thirteen numbers.
    std::vector<int> counts{panel.itemsLeft()};
    while (h.stillToFind()) {
        for (HoItem* item : h.liveItems()) {
            h.tapItem(*item);
            // Waiting after each find lets the counter take it in before the next one, so no
            // number is passed over.
            h.advance(1100);
            counts.push_back(panel.itemsLeft());
        }
    }
    EXPECT_EQ(counts, (std::vector<int>{12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(panel.scoreShown(), std::to_string(h.game->constants.TEMP_SCORE_POINTS));
}

TEST(Panel, BriarstonesClockHandTurnsAQuarterAsTheTimeRunsOutAndACasualHintIsFree)
{
    PlayHarness h("briarstone", briarstoneRound());
    h.game->constants.GAME_TIME = 10;
    ASSERT_TRUE(h.start("4", HoType::SHAPES, GameMode::ARCADE, DifficultLevel::NORMAL));
    h.game->ticker().startTime();
    runtime::DisplayObject& hand = *panelScene(*h.round).graphic("MC_progress_bar");
    EXPECT_EQ(hand.alpha(), 1);
    EXPECT_EQ(hand.rotation(), 0);
    h.advance(5100);
    // Five of the ten seconds are gone, so the hand has turned 5 / 10 of -90 degrees. The extra
    // 100 ms makes sure the fifth tick has come.
    EXPECT_DOUBLE_EQ(hand.rotation(), -45);
    h.advance(5000);
    EXPECT_DOUBLE_EQ(hand.rotation(), -90);

    PlayHarness g("briarstone", briarstoneRound());
    g.game->constants.HINT_DELAY = 3;
    ASSERT_TRUE(g.start("4", HoType::IMAGES, GameMode::ARCADE, DifficultLevel::CASUAL));
    g.game->constants.SCORE_POINTS = 40;
    // On this panel the cooldown clip is hidden while the hint is ready and shows just during the
    // 3 s wait, where ashgrove's stays on its last frame.
    EXPECT_FALSE(cooldownClip(*g.round).visible());
    EXPECT_EQ(panelScene(*g.round).graphic("MC_progress_bar")->alpha(), 0);
    g.tap(*panelScene(*g.round).graphic("hint_btn"));
    EXPECT_EQ(g.game->constants.SCORE_POINTS, 40);
    EXPECT_TRUE(cooldownClip(*g.round).visible());
    g.advance(3100);
    EXPECT_FALSE(cooldownClip(*g.round).visible());
    // With the cooldown over, the button must be open to taps again and not covered by something
    // else.
    EXPECT_TRUE(g.stage->reachablePoint(*panelScene(*g.round).graphic("hint_btn")));
}

TEST(Panel, FernhollowsPlacesSlideUpAndFadeInAsItemsAreFound)
{
    PlayHarness h("fernhollow", fernhollowRound(), {fernhollowRoom()});
    ASSERT_TRUE(h.start("4", HoType::IMAGES, GameMode::ARCADE, DifficultLevel::CASUAL));
    auto& panel = dynamic_cast<TwelvePlacePanel&>(*h.round->panel());
    EXPECT_FALSE(panel.timerTextField());
    EXPECT_FALSE(panelScene(*h.round).graphic("MC_progress_bar")->visible());
    EXPECT_TRUE(panelScene(*h.round).graphic("map_btn")->visible());
    EXPECT_FALSE(panelScene(*h.round).graphic("skip_btn")->visible());
    h.tapItem(*h.liveItems()[1]);
    h.advance(2100);
    EXPECT_EQ(panel.placesLeft(), 11);
    h.advance(700);
    const std::vector<double> xs{panel.placePos(0).x, panel.placePos(1).x, panel.placePos(2).x, panel.placePos(3).x};
    // Each place has moved right by 98, half of the 196 between neighbours (427 - 231).
    EXPECT_EQ(xs, (std::vector<double>{231 + 98, 427 + 98, 623 + 98, 819 + 98}));
}

TEST(Panel, FernhollowsMenuButtonStopsTheClockAndItsMapButtonHoldsItWhileTheMapShows)
{
    PlayHarness h("fernhollow", fernhollowRound(), {fernhollowRoom()});
    int maps = 0;
    int menus = 0;
    // The road is made by hand and not through start, because the map and menu callbacks have to
    // be replaced before the room is built.
    RoundRoad road = roadOf(*h.game, fernhollowRound());
    road.difficulty = DifficultLevel::NORMAL;
    road.showMap = [&] { ++maps; };
    road.startMenu = [&] { ++menus; };
    h.game->constants.gameMode = GameMode::ARCADE;
    h.round = makeRoom(*h.game, fernhollowRound(), "4", HoType::IMAGES, road);
    h.game->root().addChild(h.round);
    ASSERT_TRUE(h.round->panel()->timerTextField());
    // No test code has started the ticker, so the round itself must have done so.
    EXPECT_TRUE(h.game->ticker().running());
    h.tap(*panelScene(*h.round).graphic("map_btn"));
    EXPECT_EQ(maps, 1);
    EXPECT_FALSE(h.game->ticker().running());
    h.round->backFromMap();
    EXPECT_TRUE(h.game->ticker().running());
    h.tap(*panelScene(*h.round).graphic("menu_btn"));
    EXPECT_EQ(menus, 1);
    // The map merely holds the clock, which backFromMap sets going again. The menu stops it for
    // good, which is what isStop tells apart from not running.
    EXPECT_TRUE(h.game->ticker().isStop());
}

TEST(Panel, BriarstonesMapHoldsTheClockEvenWhenItOpensDuringATake)
{
    PlayHarness h("briarstone", briarstoneRound());
    ASSERT_TRUE(h.start("4", HoType::IMAGES, GameMode::ARCADE, DifficultLevel::NORMAL));
    h.game->ticker().startTime();
    ASSERT_TRUE(h.round->panel()->timerTextField());
    // A find is still on its way out when the player opens the map from the pause screen.
    h.tapItem(*h.liveItems().front());
    // Posting the click on the bus stands for the pause screen's button, without having to open
    // that screen.
    postData(h.game->bus(), CustomEvents::BUTTON_CLICKED, ButtonClick{"map_btn", {}});
    EXPECT_FALSE(h.game->ticker().running());
    // Long enough for the take to finish. Its end must not start the clock again while the map is
    // still open.
    h.advance(3000);
    EXPECT_FALSE(h.game->ticker().running());
    h.round->backFromMap();
    EXPECT_TRUE(h.game->ticker().running());
}

TEST(Panel, TheMemoScreenSetsThreePicturesInALowerRowAndSixInTwo)
{
    for (const int count : {3, 6}) {
        PlayHarness h("ashgrove", ashgroveRound());
        h.game->constants.NUMBER_HO_ITEMS = static_cast<std::uint32_t>(count);
        ASSERT_TRUE(h.start("4", HoType::MEMORY, GameMode::STORY, DifficultLevel::CASUAL));
        MemoScreen& preview = *h.round->memoryScreen();
        std::vector<runtime::Point> corners;
        for (const auto& child : preview.children()) {
            auto* place = dynamic_cast<runtime::Container*>(child.get());
            // The places are plain containers; the preview's art stands in sprites.
            if (place && place->className() == "Container" && place->numChildren() == 1) {
                corners.push_back({place->x(), place->y()});
            }
        }
        ASSERT_EQ(corners.size(), static_cast<std::size_t>(count));
        // Three pictures stand in one row at y 200. Six take two rows, at 150 and 235, with the
        // same first and last x in either case.
        EXPECT_EQ(corners.front(), (runtime::Point{340, count == 3 ? 200.0 : 150.0}));
        EXPECT_EQ(corners.back(), (runtime::Point{610, count == 3 ? 200.0 : 235.0}));
    }
}

}  // namespace
}  // namespace games::testing
