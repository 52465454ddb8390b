/*
 * Drives whole rounds through PlayHarness with taps, double taps and drags at stage points, and
 * checks what the room makes of them. One test clears an ashgrove round by tapping item middles.
 * The others share a briarstone fixture whose clock is running, and read the wrong tap count, the
 * score, the seconds shown and the room's position. Stage time moves just when a test advances it,
 * so the gap between two taps decides whether they are two single taps or one double tap.
 */
#include <gtest/gtest.h>

#include "PlayHarness.h"
#include "games/ashgrove/PlayTable.h"
#include "games/briarstone/PlayTable.h"
#include "games/core/TimerTextField.h"
#include "games/play/items/BadClick.h"

namespace games::testing {
namespace {

// Judges an item by its middle, half of ITEM_SIZE in from its x and y, which is the same point the
// test taps.
bool underOverlay(const HoItem& item)
{
    return OVERLAY.contains({item.x() + ITEM_SIZE / 2, item.y() + ITEM_SIZE / 2});
}

TEST(Input, ItemsBeneathTheForegroundOverlayAreFoundByATapWhereTheyShow)
{
    PlayHarness h("ashgrove", ashgroveRound());
    ASSERT_TRUE(h.start("4", HoType::IMAGES, GameMode::ARCADE, DifficultLevel::CASUAL));
    int beneath = 0;
    // A pass taps the items live at its start, then lets 1100 ms go by so that the taken ones
    // leave and the next become live before stillToFind counts again.
    while (h.stillToFind()) {
        for (HoItem* item : h.liveItems()) {
            beneath += underOverlay(*item) ? 1 : 0;
            // Taps are given in stage coordinates, so the item's own middle has to be converted
            // first.
            const runtime::Point middle = item->localToGlobal({ITEM_SIZE / 2, ITEM_SIZE / 2});
            h.tap(middle.x, middle.y);
            EXPECT_TRUE(item->taken()) << item->name();
        }
        h.advance(1100);
    }
    // The picture set is entries 0 to 11, of which 0 to 4, 10 and 11 lie beneath the overlay.
    EXPECT_EQ(beneath, 7);
}

struct WrongTaps : ::testing::Test {
    WrongTaps() : h("briarstone", briarstoneRound())
    {
        h.game->constants.GAME_TIME = 60;
        h.start("4", HoType::IMAGES, GameMode::ARCADE, DifficultLevel::NORMAL);
        // The score is put in after start, so nothing that start does to it can shift the 27 the
        // tests count from.
        h.game->constants.SCORE_POINTS = 27;
        h.game->ticker().startTime();
        h.advance(1000);
    }
    int secondsToShow() const { return h.round->panel()->timerTextField()->sTime(); }
    /// A single tap: apart enough from the last that the two make no double tap.
    void tapOnce(double x, double y)
    {
        h.advance(500);
        h.tap(x, y);
    }
    int labels() const
    {
        // Looks at the direct children of the round, where a shown label hangs until it goes away.
        int count = 0;
        for (const auto& child : h.round->children()) {
            count += dynamic_cast<BadClick*>(child.get()) ? 1 : 0;
        }
        return count;
    }
    PlayHarness h;
};

TEST_F(WrongTaps, TheFourthTapOnEmptyRoomCostsTenPointsAndFiveSecondsAndShowsTheBadLabel)
{
    for (int tap = 0; tap < 3; ++tap) {
        tapOnce(990, 300);
    }
    EXPECT_EQ(h.round->badClick(), 3);
    EXPECT_EQ(labels(), 0);
    // The wait is made here and not through tapOnce, because the seconds must be read after it.
    // Otherwise 500 ms of the clock's own running would lie between the reading and the tap, and
    // the difference might not be exactly 5.
    h.advance(500);
    const int before = secondsToShow();
    h.tap(990, 300);
    // The fourth tap is charged and starts the count over: 3 goes to 0, and the score goes from 27
    // to 27 - 10 = 17.
    EXPECT_EQ(h.round->badClick(), 0);
    EXPECT_EQ(h.game->constants.SCORE_POINTS, 17);
    EXPECT_EQ(secondsToShow(), before - 5);
    EXPECT_EQ(labels(), 1);
    h.advance(800);
    EXPECT_EQ(labels(), 0);
}

TEST_F(WrongTaps, TapsOnThePanelAndDragsOfTheZoomedRoomAreNeverWrongTaps)
{
    for (int tap = 0; tap < 5; ++tap) {
        tapOnce(600, 590);
        tapOnce(30, 520);
    }
    EXPECT_EQ(h.round->badClick(), 0);
    // Shows that the count does work on empty room, so the zero after ten panel taps is not just a
    // dead counter.
    tapOnce(990, 300);
    EXPECT_EQ(h.round->badClick(), 1);
    // No time passes since the last tap at this spot, so the two make a double tap. It zooms the
    // room and takes back the wrong tap already counted.
    h.tap(990, 300);
    EXPECT_EQ(h.round->badClick(), 0);
    h.advance(600);
    ASSERT_EQ(h.round->zoom(), BaseGameScene::Zoom::In);
    for (int drag = 0; drag < 5; ++drag) {
        h.drag({800, 300}, {700, 250});
    }
    EXPECT_EQ(h.round->badClick(), 0);
    EXPECT_EQ(h.game->constants.SCORE_POINTS, 27);
    // The next test has a double tap at 200 put the room at -100. By the same halving 990 gives
    // -495, so a position beyond -500 shows that the drags really moved the room.
    EXPECT_LT(h.round->x(), -500);
}

TEST_F(WrongTaps, AZoomedRoomIsDraggedWithinTheScreenAndAReleaseAnywhereEndsTheDrag)
{
    h.doubleTap(200, 100);
    EXPECT_EQ(h.game->constants.CURRENT_ZOOM_SCALE, 2);
    h.advance(600);
    // The room lands at minus half the tapped point: 200 gives -100 and 100 gives -50.
    EXPECT_EQ(h.round->x(), -100);
    EXPECT_EQ(h.round->y(), -50);
    h.drag({500, 300}, {1400, 900});
    EXPECT_EQ(h.round->x(), 0);
    EXPECT_EQ(h.round->y(), 0);
    h.drag({500, 300}, {-1500, -1000});
    // At scale 2 a room of 1024 by 600 can slide by its own size: 1024 - 2048 = -1024 and 600 -
    // 1200 = -600. The drag asks for 2000 and 1300 and is held at those limits.
    EXPECT_EQ(h.round->x(), -1024);
    EXPECT_EQ(h.round->y(), -600);
    // The release came at a point far off the screen and must still let go of the room.
    EXPECT_FALSE(h.stage->dragged());
    // A double tap while zoomed goes back, at once in the play state.
    h.doubleTap(500, 300);
    // The scale constant changes with the tap itself, while the drawn scale needs the 600 ms of
    // the animation to get back to 1.
    EXPECT_EQ(h.game->constants.CURRENT_ZOOM_SCALE, 1);
    h.advance(600);
    EXPECT_EQ(h.round->scaleX(), 1);
    EXPECT_EQ(h.round->x(), 0);
}

TEST_F(WrongTaps, AZoomedTapStillFindsTheItemItHits)
{
    h.doubleTap(990, 300);
    h.advance(600);
    for (HoItem* item : h.liveItems()) {
        // Zooming pushes part of the room off the screen, so items without a reachable point are
        // passed over.
        if (h.stage->reachablePoint(*item)) {
            h.tapItem(*item);
            EXPECT_TRUE(item->taken()) << item->name();
        }
    }
    EXPECT_EQ(h.round->badClick(), 0);
}

}  // namespace
}  // namespace games::testing
