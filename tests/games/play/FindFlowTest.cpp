/*
 * Plays whole rounds through a harness that starts a room, taps it and advances a simulated clock.
 * The tests follow a find from the tap to its effect on score, panel, clock and end of round, and
 * cover hints, gems and the torch. Constants such as the game time are changed before the start
 * where a test needs a short round or wait. Many checks come in pairs just before and just after a
 * moment, which pins down the delay between them.
 */
#include <gtest/gtest.h>

#include "PlayHarness.h"
#include "games/ashgrove/PlayTable.h"
#include "games/core/TimerTextField.h"
#include "games/fernhollow/PlayTable.h"
#include "games/play/SpyGlassHoScenes.h"
#include "games/play/items/MultiItem.h"
#include "games/play/panel/ThreeSlotPanel.h"
#include "games/play/panel/TwelvePlacePanel.h"

namespace games::testing {
namespace {

runtime::DisplayObject& hintButton(BaseHO& round)
{
    // The reference cast throws if the panel's view is not a BaseScene, so a wrong panel fails
    // loudly here.
    return *dynamic_cast<BaseScene&>(round.panel()->view()).graphic("hint_btn");
}

TEST(FindFlow, OnceTheTimeIsUpTheRoundTakesNoFindsAndNeverFinishes)
{
    PlayHarness h("ashgrove", ashgroveRound());
    // Has to be set before the start. With 3 the end of time comes between 4.9 s and 5.1 s after
    // startTime, as the two checks below show.
    h.game->constants.GAME_TIME = 3;
    ASSERT_TRUE(h.start("4", HoType::IMAGES, GameMode::STORY, DifficultLevel::CASUAL));
    h.game->ticker().startTime();
    HoItem& item = *h.liveItems().front();
    h.advance(4900);
    EXPECT_EQ(h.timeEnds(), 0);
    h.advance(200);
    EXPECT_EQ(h.timeEnds(), 1);
    EXPECT_TRUE(h.round->timeUp());
    // The item can no longer be reached by a press, so the tap at its place must leave it untaken.
    EXPECT_FALSE(h.stage->reachablePoint(item));
    h.tap(item.localToGlobal({5, 5}).x, item.localToGlobal({5, 5}).y);
    EXPECT_FALSE(item.taken());
    h.advance(5000);
    EXPECT_EQ(h.finishes(), 0);
}

TEST(FindFlow, TheClockIsHeldOnlyOnceEveryPieceOfEveryItemIsTapped)
{
    PlayHarness h("fernhollow", fernhollowRound(), {fernhollowRoom()});
    ASSERT_TRUE(h.start("4", HoType::WORDS, GameMode::ARCADE, DifficultLevel::EXPERT));
    // Index 35 is where this room's item in pieces stands in the full item list, whether or not
    // the round has asked for it yet.
    auto* multi = dynamic_cast<MultiItem*>(h.round->itemArr()[35].get());
    ASSERT_TRUE(multi);
    auto* panel = dynamic_cast<TwelvePlacePanel*>(h.round->panel());
    // Everything but the pieces after the first, so that the item in pieces is the last entry left.
    while (h.stillToFind() && (h.round->hoItemArr().size() > 1 || !h.round->hoItemArr().front()->active() ||
                               h.round->hoItemArr().front() != multi)) {
        // Fetched anew in each pass, because finds bring waiting entries to life. When nothing is
        // live yet, the clock moves on a little and the loop asks again.
        std::vector<HoItem*> live = h.liveItems();
        if (live.empty()) {
            h.advance(100);
            continue;
        }
        bool tapped = false;
        for (HoItem* item : live) {
            // Two of the three pieces are passed over, so the first one is tapped like an ordinary
            // item and exactly two remain.
            if (item != multi->pieces()[1].get() && item != multi->pieces()[2].get()) {
                h.tapItem(*item);
                tapped = true;
            }
        }
        // After a tap the clock moves 2.1 s, so that the find can run its course before the list
        // is read again.
        h.advance(tapped ? 2100 : 100);
        if (multi->untapped() == 2 && h.round->hoItemArr().size() == 1) {
            break;
        }
    }
    ASSERT_EQ(h.round->hoItemArr().size(), 1u);
    EXPECT_EQ(multi->untapped(), 2);
    EXPECT_TRUE(h.game->ticker().running());
    h.tapItem(*multi->pieces()[1]);
    EXPECT_TRUE(h.game->ticker().running());
    EXPECT_TRUE(h.round->playing());
    h.tapItem(*multi->pieces()[2]);
    // No time is advanced between the last tap and these checks: the clock and the play stop with
    // the tap, while the finish is counted later.
    EXPECT_FALSE(h.game->ticker().running());
    EXPECT_FALSE(h.round->playing());
    const int left = panel->timerTextField()->sTime();
    h.advance(5000);
    EXPECT_EQ(panel->timerTextField()->sTime(), left);
    EXPECT_EQ(h.timeEnds(), 0);
    EXPECT_EQ(h.finishes(), 1);
}

TEST(FindFlow, AnItemInPiecesCountsItsPiecesDownInTheWordPanel)
{
    PlayHarness h("fernhollow", fernhollowRound(), {fernhollowRoom()});
    ASSERT_TRUE(h.start("4", HoType::WORDS, GameMode::ARCADE, DifficultLevel::CASUAL));
    auto* multi = dynamic_cast<MultiItem*>(h.round->itemArr()[35].get());
    ASSERT_TRUE(multi);
    // Called directly, so the test does not depend on the item being among the entries the round
    // made live.
    multi->makeLive();
    const int score = h.game->constants.SCORE_POINTS;
    std::vector<std::string> texts;
    for (const auto& piece : multi->pieces()) {
        h.tapItem(*piece);
        texts.push_back(multi->getPanelText());
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"jigsaw pieces x 2", "jigsaw pieces x 1", "jigsaw pieces x 0"}));
    // The 25 points come once for the whole item, not once for each of its three pieces.
    EXPECT_EQ(h.game->constants.SCORE_POINTS, score + 25);
}

TEST(FindFlow, AnItemInPiecesBeyondEveryRangeIsDrawnButNeverAskedForNorFoundByATap)
{
    TestRoom room;
    room.key = "1";
    room.items = 42;
    // Index 41 is the last of the 42 items.
    room.multiAt = 41;
    PlayHarness h("ashgrove", ashgroveRound(), {room});
    ASSERT_TRUE(h.start("1", HoType::IMAGES, GameMode::ARCADE, DifficultLevel::CASUAL));
    auto* multi = dynamic_cast<MultiItem*>(h.round->itemArr()[41].get());
    ASSERT_TRUE(multi);
    for (const FindEntry* chosen : h.round->hoItemArr()) {
        EXPECT_NE(chosen, multi);
    }
    const std::size_t asked = h.round->hoItemArr().size();
    for (const auto& piece : multi->pieces()) {
        EXPECT_TRUE(piece->parent() && piece->visible());
        EXPECT_FALSE(h.stage->reachablePoint(*piece));
        // The room is not zoomed, so the piece's own position serves as the stage position; half
        // the item size aims at its middle.
        h.tap(piece->x() + ITEM_SIZE / 2, piece->y() + ITEM_SIZE / 2);
        h.advance(2100);
    }
    EXPECT_EQ(multi->untapped(), 3);
    EXPECT_EQ(h.round->hoItemArr().size(), asked);
    EXPECT_TRUE(h.round->playing());
}

TEST(FindFlow, AHintCoolsDownAndCostsWhatTheGameTakes)
{
    PlayHarness h("fernhollow", fernhollowRound(), {fernhollowRoom()});
    h.game->constants.HINT_DELAY = 10;
    ASSERT_TRUE(h.start("4", HoType::IMAGES, GameMode::ARCADE, DifficultLevel::EXPERT));
    // Chosen so that two hints show both cases: the first takes 50 and leaves 20, the second
    // cannot take 50 and stops at 0.
    h.game->constants.SCORE_POINTS = 70;
    h.advance(1100);
    auto* panel = dynamic_cast<TwelvePlacePanel*>(h.round->panel());
    const int before = panel->timerTextField()->sTime();
    HoItem* hinted = h.liveItems().front();
    h.tap(hintButton(*h.round));
    h.advance(100);
    EXPECT_EQ(h.game->constants.SCORE_POINTS, 20);
    EXPECT_EQ(panel->timerTextField()->sTime(), before - 10);
    EXPECT_TRUE(panel->cooldown().running());
    EXPECT_FALSE(h.stage->reachablePoint(hintButton(*h.round)));
    EXPECT_FALSE(hinted->filters().empty());
    const runtime::Point button = hintButton(*h.round).localToGlobal({0, 0});
    // Tapped by position while the button is cooling down; the score stays at 20, so a blocked
    // button costs nothing.
    h.tap(button.x, button.y);
    EXPECT_EQ(h.game->constants.SCORE_POINTS, 20);
    // Together with the 100 ms above this passes the 10 s set in HINT_DELAY.
    h.advance(10100);
    EXPECT_FALSE(panel->cooldown().running());
    EXPECT_TRUE(h.stage->reachablePoint(hintButton(*h.round)));
    h.tap(hintButton(*h.round));
    EXPECT_EQ(h.game->constants.SCORE_POINTS, 0);
}

TEST(FindFlow, AHintWhileZoomedMovesTheViewToWhereTheHintedItemIs)
{
    PlayHarness h("ashgrove", ashgroveRound());
    ASSERT_TRUE(h.start("4", HoType::IMAGES, GameMode::ARCADE, DifficultLevel::CASUAL));
    h.doubleTap(500, 300);
    // Lets the zoom finish before the hint moves the view.
    h.advance(600);
    HoItem* hinted = h.liveItems().front();
    h.tap(hintButton(*h.round));
    h.advance(500);
    EXPECT_FALSE(hinted->filters().empty());
    // The same rule as in the camera tests: an item at x 700 is 188 right of the middle, more than
    // 150, so the view goes to -1024.
    const double middle = std::abs(hinted->x() - 512) <= 150 ? -512 : (hinted->x() > 512 ? -1024 : 0);
    EXPECT_EQ(h.round->x(), middle);
    EXPECT_EQ(h.round->y(), hinted->y() > 300 ? -600 : 0);
    EXPECT_GT(dynamic_cast<runtime::Container*>(hinted->parent())->numChildren(), h.round->built().entries.size());
}

TEST(FindFlow, GemsFlyToTheScoreAndAddTheirGamesPoints)
{
    struct Case {
        std::string game;
        const RoundTable* table;
        TestRoom room;
        int points;
        bool stays;
    };
    const Case cases[] = {{"ashgrove", &ashgroveRound(), {}, 25, false},
                          {"fernhollow", &fernhollowRound(), fernhollowRoom(), 100, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        PlayHarness h(c.game, *c.table, {c.room});
        ASSERT_TRUE(h.start("4", HoType::IMAGES, GameMode::STORY, DifficultLevel::CASUAL));
        // Zoomed in and dragged to the corner, where the gem shows.
        h.doubleTap(900, 100);
        h.advance(600);
        h.drag({500, 300}, {-500, -300});
        auto gem = h.round->built().gems.front();
        // Points may sit in either counter, so the tests compare their sum.
        const int before = h.game->constants.SCORE_POINTS + h.game->constants.TEMP_SCORE_POINTS;
        h.tapItem(*gem);
        const runtime::Point atGem = gem->localToGlobal({5, 5});
        // A second tap on the gem straight after the first must not add its points again.
        h.tap(atGem.x, atGem.y);
        h.advance(1950);
        // The points arrive with the gem, between 1.95 s and 2.05 s after the taps, not at the
        // tap.
        EXPECT_EQ(h.game->constants.SCORE_POINTS + h.game->constants.TEMP_SCORE_POINTS, before);
        h.advance(100);
        EXPECT_EQ(h.game->constants.SCORE_POINTS + h.game->constants.TEMP_SCORE_POINTS, before + c.points);
        const runtime::Point corner = gem->localToGlobal({0, 0});
        EXPECT_NEAR(corner.x, 880, 1);
        EXPECT_NEAR(corner.y, 500, 1);
        h.advance(3000);
        // In one game the gem leaves the display after its flight, in the other it stays attached.
        EXPECT_EQ(gem->parent() != nullptr, c.stays);
    }
}

TEST(FindFlow, ATorchIsSentByAPressAwayFromItAndShowsWhatCanBeFound)
{
    PlayHarness h("fernhollow", fernhollowRound(), {fernhollowRoom("2")});
    ASSERT_TRUE(h.start("2_hide", HoType::IMAGES, GameMode::STORY, DifficultLevel::CASUAL));
    auto& torch = dynamic_cast<SpyGlassHoScenes&>(*h.round);
    ASSERT_TRUE(torch.luneta());
    HoItem& item = *h.liveItems().front();
    // Out of the torch's light an item is behind the curtain; sent there, the torch shows it.
    if ((runtime::Point{item.x(), item.y()} - runtime::Point{512, 300}).length() > 60) {
        EXPECT_FALSE(h.stage->reachablePoint(item));
    }
    h.tap(item.x(), item.y());
    // The first tap only sends the torch; the item is found by the next tap, once the torch has
    // arrived.
    EXPECT_FALSE(item.taken());
    h.advance(450);
    EXPECT_NEAR(torch.luneta()->x(), item.x(), 1);
    EXPECT_NEAR(torch.maska()->x(), item.x(), 1);
    h.tapItem(item);
    EXPECT_TRUE(item.taken());
    h.doubleTap(600, 400);
    // The glass changes its scale at the double tap itself, while the view needs the time below to
    // reach its place.
    EXPECT_EQ(torch.luneta()->scaleX(), 0.5);
    h.advance(600);
    EXPECT_EQ(h.round->x(), -300);
    EXPECT_EQ(h.round->y(), -200);
    // Held at the right edge, the pointer scrolls the room ten pixels a frame until its limit.
    const runtime::Point grip = torch.luneta()->localToGlobal({0, 0});
    // The press lands on the torch itself, so it is grabbed and follows the pointer instead of
    // being sent.
    h.stage->handleInput(runtime::PointerInput{runtime::PointerPhase::Press, grip.x, grip.y}, h.scheduler.nowMs());
    h.stage->handleInput(runtime::PointerInput{runtime::PointerPhase::Move, 1000, 300}, h.scheduler.nowMs());
    h.advance(1000);
    // From -300 it takes 21 steps of ten to reach -510, far fewer than the frames in one second,
    // so the limit has stopped it. The pointer's height of 300 leaves y alone.
    EXPECT_EQ(h.round->x(), -510);
    EXPECT_EQ(h.round->y(), -200);
    h.stage->handleInput(runtime::PointerInput{runtime::PointerPhase::Release, 1000, 300}, h.scheduler.nowMs());
    EXPECT_FALSE(torch.following());
    EXPECT_NEAR(torch.maska()->x(), torch.luneta()->x(), 1e-9);
}

}  // namespace
}  // namespace games::testing
