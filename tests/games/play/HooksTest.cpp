/*
 * Checks what single games hang onto the common round: tips, tutorials, decoys and the label shown
 * on a find. Most of the pop-up tests swap a game's makers for counting ones in a copy of its
 * table, then start a round with that table and look under the root for what appeared. Flags and
 * stars are set before the start where the start itself reads them.
 */
#include <gtest/gtest.h>

#include "PlayHarness.h"
#include "games/ashgrove/PlayTable.h"
#include "games/briarstone/PlayTable.h"
#include "games/core/Text.h"
#include "games/fernhollow/PlayTable.h"
#include "games/play/items/BadClick.h"
#include "games/play/items/TrashItem.h"
#include "games/screens/TutorialPopup.h"
#include "runtime/display/Sprite.h"

namespace games::testing {
namespace {

/// A round table of a game whose pop-ups are stand-ins that count how often they were made.
struct CountedPopups {
    explicit CountedPopups(const RoundTable& game) : table(game)
    {
        auto maker = [](int& count, const char* name) {
            return [&count, name](ScreenSet&) {
                ++count;
                auto shown = runtime::make<runtime::Sprite>();
                shown->setName(name);
                return shown;
            };
        };
        table.zoomTip = maker(tips, "zoomTip");
        table.firstPlayTutorial = maker(tutorials, "tutorial");
        // Both pages share one name and one counter, so showing the pair counts as 2.
        table.firstPlayPages = {maker(pages, "page"), maker(pages, "page")};
    }
    RoundTable table;
    int tips = 0;
    int tutorials = 0;
    int pages = 0;
};

TEST(Hooks, TheZoomTipShowsAfterTheFirstZoomOfARunOnly)
{
    CountedPopups popups(briarstoneRound());
    PlayHarness h("briarstone", popups.table);
    // Set before the start in the tests that expect pop-ups.
    h.lendScreens = true;
    ASSERT_TRUE(h.start("4", HoType::IMAGES, GameMode::ARCADE, DifficultLevel::CASUAL));
    h.doubleTap(600, 200);
    h.advance(400);
    // The tip waits for the zoom: it is not there after 400 ms but is after 600 ms.
    EXPECT_EQ(popups.tips, 0);
    h.advance(200);
    EXPECT_EQ(popups.tips, 1);
    EXPECT_FALSE(h.game->constants.isFirstPlay);
    EXPECT_TRUE(h.game->root().childByName("zoomTip"));
    // This double tap zooms out and the next one zooms in again; neither brings a second tip.
    h.doubleTap(600, 200);
    h.advance(600);
    h.doubleTap(600, 200);
    h.advance(600);
    EXPECT_EQ(popups.tips, 1);
}

TEST(Hooks, TheGamesTablesShowTheirScreensTutorials)
{
    PlayHarness h("briarstone", briarstoneRound());
    h.lendScreens = true;
    ASSERT_TRUE(h.start("4", HoType::IMAGES, GameMode::ARCADE, DifficultLevel::CASUAL));
    // Looks only at direct children of the root and tells the tutorials apart by their kind, since
    // they share one class.
    auto tutorialOf = [&h](Tutorial kind) {
        for (const auto& child : h.game->root().children()) {
            if (auto* popup = dynamic_cast<TutorialPopup*>(child.get()); popup && popup->tutorial() == kind) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(tutorialOf(Tutorial::ZOOM));
    // The first round is taken down before the room starts again, so the second tutorial is
    // checked on a new round.
    h.round->destroy();
    h.start("4", HoType::IMAGES, GameMode::ARCADE, DifficultLevel::CASUAL);
    h.doubleTap(600, 200);
    h.advance(600);
    EXPECT_TRUE(tutorialOf(Tutorial::ON_ZOOM));
}

TEST(Hooks, RoomFourShowsTheFirstPlayTutorialWhileTheFlagIsSet)
{
    CountedPopups popups(briarstoneRound());
    for (const bool firstPlay : {true, false}) {
        PlayHarness h("briarstone", popups.table);
        h.lendScreens = true;
        h.game->constants.isFirstPlay = firstPlay;
        ASSERT_TRUE(h.start("4", HoType::IMAGES, GameMode::ARCADE, DifficultLevel::CASUAL));
        EXPECT_EQ(h.game->root().childByName("tutorial") != nullptr, firstPlay);
    }
    // The counter spans both harnesses, so 1 means that the round with the flag cleared made no
    // tutorial.
    EXPECT_EQ(popups.tutorials, 1);
}

TEST(Hooks, AshgrovesFirstRoomShowsItsPagesUntilTheFirstStepHasStars)
{
    CountedPopups popups(ashgroveRound());
    for (const unsigned stars : {0U, 2U}) {
        PlayHarness h("ashgrove", popups.table);
        h.lendScreens = true;
        // The scene list must have an entry 0 before its stars can be written, and both come
        // before the start that depends on them.
        h.game->gameInfo.sceneInfo.resize(3);
        h.game->gameInfo.sceneInfo[0].starsNum = stars;
        ASSERT_TRUE(h.start("4", HoType::IMAGES, GameMode::ARCADE, DifficultLevel::CASUAL));
        runtime::Container& root = h.game->root();
        const runtime::DisplayObject* page = root.childByName("page");
        EXPECT_EQ(page != nullptr, stars == 0);
        if (page) {
            // Whole screens: over the panel as well as the room, and gone with the room.
            EXPECT_GT(root.childIndex(*page), root.childIndex(h.round->panel()->view()));
            h.round->destroy();
            EXPECT_EQ(root.childByName("page"), nullptr);
        }
    }
    // Both pages were made in the pass with 0 stars and none in the pass with 2.
    EXPECT_EQ(popups.pages, 2);
}

TEST(Hooks, TheSecondVisitOfFernhollowsFirstRoomEndsTheFirstPlay)
{
    PlayHarness h("fernhollow", fernhollowRound(), {fernhollowRoom("4_2", false)});
    // The scene number is in place before the start, and the flag is checked right after it
    // without any tap.
    h.game->constants.CURRENT_SCENE_NUM = 7;
    ASSERT_TRUE(h.start("4_2", HoType::SHAPES, GameMode::STORY, DifficultLevel::CASUAL));
    EXPECT_FALSE(h.game->constants.isFirstPlay);
}

TEST(Hooks, DecoysFadeOnceAndGoOrHearEveryTapAndStay)
{
    struct Case {
        std::string game;
        const RoundTable* table;
        TestRoom room;
        bool stays;
    };
    TestRoom withDecoys;
    withDecoys.decoys = 1;
    const Case cases[] = {{"ashgrove", &ashgroveRound(), withDecoys, false},
                          {"fernhollow", &fernhollowRound(), fernhollowRoom("4", false), true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        PlayHarness h(c.game, *c.table, {c.room});
        ASSERT_TRUE(h.start("4", HoType::IMAGES, GameMode::STORY, DifficultLevel::CASUAL));
        auto decoy = h.round->built().decoys.front();
        // Taken once, before the first tap, so both taps hit the same spot even if the decoy is
        // gone by the second.
        const runtime::Point at = decoy->localToGlobal({0, 0});
        h.tap(at.x, at.y);
        h.advance(500);
        h.tap(at.x, at.y);
        // This is 1 s after the first tap but only 0.5 s after the second, which separates a fade
        // that ran through from one that was restarted.
        h.advance(500);
        // A second tap restarts the fade of a decoy that hears every tap: it is still fading.
        EXPECT_EQ(decoy->fading(), c.stays);
        h.advance(800);
        // Holds for both kinds: one decoy has left the display, the other is still attached but
        // invisible.
        EXPECT_FALSE(decoy->visible() && decoy->parent());
        EXPECT_EQ(decoy->parent() != nullptr, c.stays);
    }
}

TEST(Hooks, BriarstonesFindLabelShowsNothingYetPulsesTheScore)
{
    PlayHarness h("briarstone", briarstoneRound());
    ASSERT_TRUE(h.start("4", HoType::IMAGES, GameMode::ARCADE, DifficultLevel::CASUAL));
    h.tapItem(*h.liveItems().front());
    BadClick* label = nullptr;
    for (const auto& child : h.game->root().children()) {
        // Keeps the first match and passes over the children after it.
        label = label ? label : dynamic_cast<BadClick*>(child.get());
    }
    ASSERT_TRUE(label);
    ASSERT_EQ(label->numChildren(), 1);
    EXPECT_EQ(dynamic_cast<Text&>(*label->childAt(0)).text(), "");
    // A weak handle, because the label may be freed when it leaves; the plain pointer could not be
    // read after that.
    runtime::Weak<BadClick> held = label->self<BadClick>();
    h.advance(1300);
    // The expiry is tested first, so lock() is followed only while the label still exists.
    EXPECT_TRUE(held.expired() || !held.lock()->parent());
}

}  // namespace
}  // namespace games::testing
