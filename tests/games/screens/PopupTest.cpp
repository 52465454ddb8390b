/*
 * Opens the games' pop-ups over a plain level button and checks three things: whether taps get
 * through to the level, what closes a window, and who holds the clock. `levelButton` stands in for
 * the level and has to be added before the pop-up, so that the window lies above it. `shown`
 * builds a screen on the harness's screen set and puts it on the stage. Taps go through the
 * harness, so they land on whatever is topmost at that point.
 */
#include <gtest/gtest.h>

#include "games/core/Button.h"
#include "games/screens/ChoiceScreens.h"
#include "games/screens/MainItem.h"
#include "games/screens/MatchModeScreen.h"
#include "games/screens/PauseScreen.h"
#include "games/screens/ScreensHarness.h"
#include "games/screens/ShortTextlMessage.h"
#include "games/screens/TimeUpScreen.h"
#include "games/screens/TutorialPopup.h"
#include "runtime/display/Shape.h"

namespace games {
namespace {

using testing::ScreensHarness;
using testing::Which;

/// A button of the level beneath the pop-ups: across the middle of the stage, or in its lower corner where the
/// level's panel has its buttons.
runtime::Ref<Button> levelButton(ScreensHarness& harness, runtime::Point place = {212, 280})
{
    auto button = runtime::make<Button>(*harness.game);
    button->setName("levelButton");
    // At the default place the 600 wide label runs from x 212 to 812, centred on 512.
    button->addText("level", "label", Text::Style{.size = 30, .width = 600});
    button->setPosition(place.x, place.y);
    harness.game->root().addChild(button);
    return button;
}

// Further arguments go to the screen's constructor after the screen set. Each screen is added
// above those already on the stage, so the order of the calls decides which one a tap meets first.
template <class Screen, class... Args> runtime::Ref<Screen> shown(ScreensHarness& harness, Args&&... args)
{
    auto screen = runtime::make<Screen>(*harness.screens, std::forward<Args>(args)...);
    harness.game->root().addChild(screen);
    return screen;
}

TEST(Popups, APopUpHoldsTheRunningClockAndLetsGoOfItHoweverItClosesButOfNoOtherHold)
{
    ScreensHarness harness(Which::BRIARSTONE);
    TimeManager& ticker = harness.game->ticker();
    ticker.startTime();
    // The map's hold is taken first, so the clock is held twice once the window opens, and closing
    // the window may lift just one of the two.
    PauseHold mapHold = ticker.hold();
    auto timeUp = shown<TimeUpScreen>(harness);
    harness.tap(*timeUp->graphic("onMenu"));
    EXPECT_TRUE(timeUp->destroyed());
    EXPECT_FALSE(timeUp->holdsTicker());
    EXPECT_TRUE(ticker.isPause()) << "the map's hold is not the window's to lift";
    mapHold.release();
    EXPECT_TRUE(ticker.running());
}

TEST(Popups, InBriarstoneAnyClickOfTheBusClosesEveryOpenMessage)
{
    ScreensHarness harness(Which::BRIARSTONE);
    // The button sits in the lower corner, where the messages do not cover it. Its click travels
    // over the bus, and that is what closes both messages, not a tap on their panels.
    auto hint = levelButton(harness, {20, 560});
    auto first = shown<ShortTextlMessage>(harness, 1);
    auto second = shown<ShortTextlMessage>(harness, 2);
    harness.tap(*hint);
    EXPECT_TRUE(first->destroyed());
    EXPECT_TRUE(second->destroyed());
}

TEST(Popups, AClickThroughClosesOnATapAnywhereOnItsPanelAndOnlyItsOwnHoldGoes)
{
    ScreensHarness harness(Which::BRIARSTONE);
    TimeManager& ticker = harness.game->ticker();
    ticker.startTime();
    auto first = shown<ShortTextlMessage>(harness, 2);
    auto second = shown<ShortTextlMessage>(harness, 3);
    // On the sheet's paper, far from its words.
    harness.tap(300, 470);
    // The two messages lie on top of each other, so one tap closes the upper one alone. The same
    // point then hits the lower one, and the clock runs again after the second tap.
    EXPECT_TRUE(second->destroyed());
    EXPECT_FALSE(first->destroyed());
    EXPECT_TRUE(ticker.isPause()) << "the other message still holds the clock";
    harness.tap(300, 470);
    EXPECT_TRUE(first->destroyed());
    EXPECT_FALSE(ticker.isPause());
}

TEST(Popups, APopUpOpenedWhileTheTimeIsStoppedHoldsNothing)
{
    ScreensHarness harness(Which::ASHGROVE);
    // The clock has not been started here, so there is nothing to hold. Starting it afterwards
    // must work although the pop-up is still open.
    auto tutorial = shown<TutorialPopup>(harness, Tutorial::ON_ZOOM);
    EXPECT_FALSE(tutorial->holdsTicker());
    harness.game->ticker().startTime();
    EXPECT_TRUE(harness.game->ticker().running());
}

TEST(Popups, WhichPopUpsLetTheLevelBeneathBeTapped)
{
    struct Case {
        const char* what;
        Which which;
        // A function rather than a finished screen, because each case opens its window in a
        // harness of its own.
        std::function<runtime::Ref<BaseScene>(ScreensHarness&)> open;
        bool levelReachable;
    };
    const std::vector<Case> cases{
        {"Briarstone's pause window lets taps through", Which::BRIARSTONE,
         [](ScreensHarness& h) { return shown<PauseScreen>(h); }, true},
        {"Briarstone's time-up window takes every tap", Which::BRIARSTONE,
         [](ScreensHarness& h) { return shown<TimeUpScreen>(h); }, false},
        {"Ashgrove's pause window takes every tap", Which::ASHGROVE,
         [](ScreensHarness& h) { return shown<PauseScreen>(h); }, false},
        {"Fernhollow's time-up window takes every tap", Which::FERNHOLLOW,
         [](ScreensHarness& h) { return shown<TimeUpScreen>(h); }, false},
        {"the mode chooser takes every tap", Which::BRIARSTONE,
         [](ScreensHarness& h) { return shown<GameModeScreen>(h); }, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        ScreensHarness harness(test.which);
        auto button = levelButton(harness);
        // Being reachable before the window opens and again after it is destroyed shows that the
        // window alone blocked the tap.
        EXPECT_TRUE(harness.reachable(*button));
        auto popup = test.open(harness);
        EXPECT_EQ(harness.reachable(*button), test.levelReachable);
        popup->destroy();
        EXPECT_TRUE(harness.reachable(*button));
    }
}

TEST(Popups, BriarstonesZoomHintsTakeATapBesideThemAndCloseOnIt)
{
    for (const Tutorial tutorial : {Tutorial::ZOOM, Tutorial::ON_ZOOM}) {
        SCOPED_TRACE(TutorialPopup::layoutOf(tutorial));
        ScreensHarness harness(Which::BRIARSTONE);
        TimeManager& ticker = harness.game->ticker();
        ticker.startTime();
        // Where the room's items lie, well clear of the hint's sheet.
        auto room = levelButton(harness, {20, 540});
        auto hint = shown<TutorialPopup>(harness, tutorial);
        EXPECT_FALSE(harness.reachable(*room)) << "the room would be searched while its clock stands still";
        // The point lies inside the room's button, yet the tap goes to the hint.
        harness.tap(40, 560);
        EXPECT_TRUE(hint->destroyed());
        EXPECT_TRUE(ticker.running());
        EXPECT_TRUE(harness.reachable(*room));
    }
}

TEST(Popups, BriarstonesPauseEndsOnAnyClickAfterClosingItself)
{
    ScreensHarness harness(Which::BRIARSTONE);
    int resumed = 0;
    // Counts how often the end of the pause is announced, to tell one announcement from two.
    harness.game->bus().listen(CustomEvents::GAME_RESUMED, nullptr, [&] { ++resumed; });
    auto button = levelButton(harness);
    auto pause = shown<PauseScreen>(harness);
    EXPECT_EQ(pause->kind(), ScreenKind::PAUSE_SCREEN);
    // A tap on the level, through the window's sheet, is a click like any other.
    harness.tap(*button);
    EXPECT_TRUE(pause->destroyed());
    EXPECT_EQ(resumed, 1);
    // The button can still be clicked, so this catches a closed window that keeps listening to the
    // bus.
    harness.tap(*button);
    EXPECT_EQ(resumed, 1) << "a closed pause window ends no pause";
}

TEST(Popups, BriarstonesPauseHasNoMapInTheMemoryMode)
{
    ScreensHarness harness(Which::BRIARSTONE);
    // The mode is set before the window is built. The map button stays in the layout and can still
    // be found by name, but is hidden.
    harness.game->constants.gameMode = GameMode::MEMORY_MODE;
    auto pause = shown<PauseScreen>(harness);
    EXPECT_FALSE(pause->graphic("map_btn")->visible());
    EXPECT_TRUE(pause->graphic("Resume")->visible());
}

TEST(Popups, AshgrovesTimeUpAndWinWindowsAreClosedByTheirOwnButtonsButMoreGames)
{
    ScreensHarness harness(Which::ASHGROVE);
    auto timeUp = shown<TimeUpScreen>(harness);
    auto win = shown<MatchModeScreen>(harness);
    EXPECT_EQ(timeUp->kind(), ScreenKind::POPUP);
    EXPECT_EQ(win->kind(), ScreenKind::POPUP);
    EXPECT_TRUE(win->graphicAs<Button>("onPlay")->windowToDestroy);
    EXPECT_FALSE(win->graphicAs<Button>("more_btn")->windowToDestroy);
    // A window that the pop-up manager closes does not also close itself on a click of the bus.
    harness.tap(*win->graphic("onPlay"));
    EXPECT_EQ(harness.clicks.back(), "onPlay");
    // The click did reach the bus, yet the other window stays, unlike Briarstone's messages, which
    // close on a click from anywhere.
    EXPECT_FALSE(timeUp->destroyed());
}

TEST(Popups, FernhollowsTutorialBoxHoldsTheCountdownOnlyOutsideCasual)
{
    for (const DifficultLevel level : {DifficultLevel::CASUAL, DifficultLevel::NORMAL}) {
        ScreensHarness harness(Which::FERNHOLLOW);
        // The difficulty has to be in place, and the clock running, before the box is opened,
        // since the box decides about its hold from them.
        harness.game->constants.difficultLevel = level;
        harness.game->ticker().startTime();
        auto zoom = harness.screens->messageBox("", "", true, 1);
        harness.game->root().addChild(zoom);
        EXPECT_TRUE(harness.game->constants.isTutorial);
        // One line covers both rounds: at casual the clock keeps running, at normal it is paused.
        EXPECT_EQ(harness.game->ticker().isPause(), level != DifficultLevel::CASUAL);
        harness.tap(600, 500);
        EXPECT_TRUE(zoom->destroyed());
        // The tutorial flag is raised at both difficulties, so closing the box has to clear it in
        // both.
        EXPECT_FALSE(harness.game->constants.isTutorial);
        EXPECT_FALSE(harness.game->ticker().isPause());
    }
}

TEST(Popups, FernhollowsBoxShowsOnlyTheTextsItIsGiven)
{
    ScreensHarness harness(Which::FERNHOLLOW);
    auto box = harness.screens->messageBox("", "To unlock more levels reach 2400 points in total!");
    // The box comes back as a general scene, and the cast gives access to its fields by name.
    auto* layout = dynamic_cast<LayoutScreen*>(box.get());
    ASSERT_TRUE(layout);
    // A field without a text is taken off the window rather than left blank, though it can still
    // be looked up.
    EXPECT_EQ(layout->field("txt_1")->parent(), nullptr);
    EXPECT_EQ(layout->field("txt_2")->text(), "To unlock more levels reach 2400 points in total!");
    EXPECT_EQ(harness.screens->avatar()->parent(), box.get());
}

TEST(Popups, AMessageNumberedOutsideTheSevenShowsAnEmptyWindow)
{
    ScreensHarness harness(Which::BRIARSTONE);
    // Eight is one past the last message. The window has no pages, but it must still close on a
    // tap, or the player would be stuck behind it, and nothing may be reported.
    auto empty = shown<ShortTextlMessage>(harness, 8);
    EXPECT_TRUE(empty->pages().empty());
    harness.tap(512, 300);
    EXPECT_TRUE(empty->destroyed());
    EXPECT_TRUE(harness.told.empty());
}

}  // namespace
}  // namespace games
