/*
 * Checks the buttons, switches and texts that games are built from, on a harness stage where taps
 * land at stage coordinates. A button reports its name as a click to the harness, but only after
 * it has been put on the stage. Its picture or its labels give it the area that can be hit.
 * Variants add a fixed label, an on and off state, or an answer that is given just once.
 */
#include <gtest/gtest.h>

#include "games/core/Button.h"
#include "games/core/GameHarness.h"
#include "games/core/SwitchButton.h"
#include "games/core/TextButton.h"
#include "runtime/input/MouseEvent.h"

namespace games {
namespace {

using testing::GameHarness;

runtime::Ref<runtime::Picture> plate(double width = 100, double height = 40)
{
    return runtime::Picture::blank(width, height, runtime::Picture::ART_DENSITY, {200, 160, 90, 255});
}

TEST(Button, ReportsItsClicksOnceArmedByTheStage)
{
    GameHarness harness;
    auto button = runtime::make<Button>(*harness.game, plate());
    button->setName("play");
    button->setPosition(200, 100);
    // The click is posted straight to the button while it is off the stage, so it must go
    // unreported.
    runtime::MouseEvent early(runtime::MouseEvents::CLICK, true, {200, 100}, {0, 0});
    button->post(early);
    EXPECT_TRUE(harness.clicks.empty());

    harness.game->root().addChild(button);
    // The centred plate reaches from 150 to 250 across and from 80 to 120 down. The first two taps
    // fall inside it and the third, at 255, misses.
    harness.tap(200, 100);
    harness.tap(245, 115);
    harness.tap(255, 100);
    EXPECT_EQ(harness.clicks, (std::vector<std::string>{"play", "play"}));
    EXPECT_EQ(harness.lastControl, button);

    // Coming back to the stage must arm the button once, not twice: a single tap adds a single
    // click.
    harness.game->root().removeChild(*button);
    harness.game->root().addChild(button);
    harness.tap(200, 100);
    EXPECT_EQ(harness.clicks.size(), 3U);
}

TEST(Button, APictureIsCentredUnlessAskedForItsCorner)
{
    GameHarness harness;
    auto centred = runtime::make<Button>(*harness.game, plate(), true);
    auto cornered = runtime::make<Button>(*harness.game, plate(), false);
    // Centring shifts the picture by half its size, so a 100 by 40 plate starts at -50, -20 of the
    // button.
    EXPECT_EQ(centred->bounds(centred.get()), (runtime::Rect{-50, -20, 100, 40}));
    EXPECT_EQ(cornered->bounds(cornered.get()), (runtime::Rect{0, 0, 100, 40}));
}

TEST(Button, OneThatAnswersOnceStopsAfterItsFirstClick)
{
    GameHarness harness;
    auto button = runtime::make<Button>(*harness.game, plate());
    button->setName("once");
    button->removeListener = true;
    button->setPosition(100, 100);
    harness.game->root().addChild(button);
    harness.tap(100, 100);
    harness.tap(100, 100);
    EXPECT_EQ(harness.clicks, (std::vector<std::string>{"once"}));
}

TEST(Button, AGameWhoseButtonsAnswerOnceEasesThemBackToSize)
{
    GameTable table = testing::smallTable();
    // The switch belongs to the whole game's table, so it is set before the harness builds its
    // game.
    table.widgets.buttonsAnswerOnce = true;
    GameHarness harness(table);
    auto button = runtime::make<Button>(*harness.game, plate());
    button->setName("go");
    button->setPosition(100, 100);
    button->setScale(1.2);
    harness.game->root().addChild(button);
    harness.tap(100, 100);
    harness.advance(300);
    harness.tap(100, 100);
    EXPECT_EQ(harness.clicks, (std::vector<std::string>{"go"}));
    // The scale is still untouched 300 ms after the click and has reached 1 by 700 ms.
    EXPECT_DOUBLE_EQ(button->scaleX(), 1.2);
    harness.advance(400);
    EXPECT_DOUBLE_EQ(button->scaleX(), 1);
    EXPECT_DOUBLE_EQ(button->scaleY(), 1);
}

TEST(Button, IsMadeOfItsLabelsWithoutAPicture)
{
    GameHarness harness;
    auto empty = runtime::make<Button>(*harness.game);
    empty->setName("empty");
    empty->setPosition(300, 300);
    harness.game->root().addChild(empty);
    // With neither picture nor label there is no area to hit.
    EXPECT_FALSE(harness.stage->reachablePoint(*empty));
    harness.tap(300, 300);
    EXPECT_TRUE(harness.clicks.empty());

    auto labelled = runtime::make<Button>(*harness.game);
    labelled->setName("labelled");
    // Switched off on purpose: the check further down finds it enabled again once the button is on
    // the stage.
    labelled->setMouseEnabled(false);
    labelled->addText("Menu", "textBtn", {.size = 40, .color = 0x352F24}, {-60, -25});
    labelled->setPosition(600, 300);
    harness.game->root().addChild(labelled);
    EXPECT_TRUE(labelled->mouseEnabled());
    EXPECT_EQ(labelled->getTextByName("textBtn")->text(), "Menu");
    EXPECT_EQ(labelled->getTextByName("other"), nullptr);
    // Where letters can be hit depends on the font, so the stage is asked for a point instead of
    // fixing one here.
    const auto point = harness.stage->reachablePoint(*labelled);
    ASSERT_TRUE(point);
    harness.tap(point->x, point->y);
    EXPECT_EQ(harness.clicks, (std::vector<std::string>{"labelled"}));
}

TEST(Button, IsDeafOnceDestroyed)
{
    GameHarness harness;
    auto button = runtime::make<Button>(*harness.game, plate());
    button->setPosition(100, 100);
    harness.game->root().addChild(button);
    button->destroy();
    EXPECT_EQ(button->parent(), nullptr);
    // Being added again normally arms a button, but not after destroy.
    harness.game->root().addChild(button);
    harness.tap(100, 100);
    EXPECT_TRUE(harness.clicks.empty());
}

TEST(TextButton, ItsLabelIsNoNamedLabel)
{
    GameHarness harness;
    auto skip = runtime::make<TextButton>(*harness.game, "skip", TextButton::Label{{45, -40}, 45}, plate());
    EXPECT_EQ(skip->label().text(), "skip");
    // The label's style names no font here, so it comes from the game's table.
    EXPECT_EQ(skip->label().defaultFormat().font, harness.game->table().widgets.textButtonFont);
    // The button's own label is kept apart from those added by addText, so looking it up by name
    // finds nothing.
    EXPECT_EQ(skip->getTextByName(""), nullptr);
}

TEST(SwitchButton, FlipsItsPicturesAndReportsTheMusicItShows)
{
    GameHarness harness;
    auto music = runtime::make<SwitchButton>(*harness.game, plate(40, 40), plate(40, 40));
    music->setName("sound_btn");
    music->setPosition(500, 20);
    harness.game->root().addChild(music);
    EXPECT_TRUE(music->isOn());
    harness.tap(510, 30);
    harness.tap(510, 30);
    // The reported name tells the state after the flip: a switch that starts on first reports
    // music_off. The button's own name does not change.
    EXPECT_EQ(harness.clicks, (std::vector<std::string>{"music_off", "music_on"}));
    EXPECT_EQ(music->name(), "sound_btn");

    // Puts the switch in its off state, so the next tap turns it on.
    music->setUpSwitch(false, true);
    harness.tap(510, 30);
    EXPECT_EQ(harness.clicks.back(), "music_on");
    EXPECT_TRUE(music->isOn());
}

TEST(Text, AFittingTextKeepsItsCentreAndAWrappingOneItsWidth)
{
    GameHarness harness;
    auto score = runtime::make<Text>(harness.game->fonts(), "7", Text::Style{.font = "_TimesBd", .size = 22});
    score->setX(200);
    const double centre = score->x() + score->boxSize().width / 2;
    score->updateText("77");
    // A text without a set width fits its box to its content. When 7 becomes 77 the box grows, so
    // x has to move left by half the growth.
    EXPECT_NEAR(score->x() + score->boxSize().width / 2, centre, 0.01);
    EXPECT_GT(score->boxSize().width, 0);

    auto page =
        runtime::make<Text>(harness.game->fonts(), "", Text::Style{.font = "_Call421", .size = 30, .width = 620});
    page->updateText("Find every item on the list before the candles burn down, and tap the hint when you are lost.");
    // With a width given, the box stays at 620 and the text breaks into lines instead.
    EXPECT_EQ(page->boxSize().width, 620);
    EXPECT_GT(page->numLines(), 1);
    EXPECT_FALSE(page->takesInput());
}

}  // namespace
}  // namespace games
