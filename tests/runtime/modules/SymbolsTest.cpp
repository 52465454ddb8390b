/*
 * Builds display objects from a small module and checks their structure, placement, lifetime and
 * error messages. The fixture zips a manifest, three pictures and one symbol document in memory,
 * opens them as a module and hands that to Symbols. The tests then ask for symbols by name and
 * walk the resulting child lists. They share the symbol document, so a change to one symbol there
 * can shift counts, positions or messages that several tests expect.
 */
#include "runtime/modules/Symbols.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestModule.h"
#include "runtime/display/Shape.h"
#include "runtime/text/TextField.h"
#include "runtime/text/TextFixtures.h"

namespace runtime {
namespace {

// Document order is child order: scoreBox has the plate at index 0, the star at 1, the rectangle
// at 2 and the two texts after them. The placement of "missing" names no symbol or picture, and
// loopA and loopB place each other, so that failed and endless builds can be tested too.
const char* const SYMBOLS = R"(<symbols>
  <picture name="star" origin="center"/>
  <picture name="arrow" originX="2" originY="3"/>
  <sprite name="scoreBox">
    <place symbol="plate" name="back" x="10" y="20" alpha="0.5" visible="false"/>
    <place symbol="star" name="star" x="100" y="50" scaleX="2" rotation="90"/>
    <rect x="0" y="0" width="200" height="40" radius="6" color="0x336699" alpha="0.5"/>
    <text name="label" x="0" y="8" width="200" font="_Call421" size="24" color="0xFFFFFF" align="center"
          shadow="0x000000">Score</text>
    <text name="player" x="30" y="60" font="BelweC" size="18" input="true"></text>
  </sprite>
  <sprite name="nested">
    <place symbol="scoreBox" name="box" x="5"/>
    <place symbol="missing"/>
    <place symbol="arrow" name="arrow" x="7" y="9"/>
  </sprite>
  <clip name="spin" frameRate="30">
    <frame><place symbol="plate" name="dial"/><place symbol="arrow"/></frame>
    <frame label="half" hold="4"><place symbol="plate" name="dial" x="40" tween="true"/><place symbol="arrow"/></frame>
    <frame><place symbol="plate" name="dial" x="80" tween="true"/></frame>
  </clip>
  <button name="play"><up><place symbol="plate"/></up><hit><rect width="180" height="60"/></hit></button>
  <sprite name="loopA"><place symbol="loopB"/></sprite>
  <sprite name="loopB"><place symbol="loopA"/></sprite>
</symbols>)";

// Keeps the opened module, its symbols and the messages the module reports. The callback given to
// the module writes into this fixture, so messages gathers what both opening and building have to
// say.
class SymbolsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto opened = ModuleFile::fromBytes(zipOf({{"manifest.xml", manifestXml()},
                                                   {"pictures/plate.png", pngOf(8, 4)},
                                                   {"pictures/star.png", pngOf(40, 20)},
                                                   {"pictures/arrow@1x.png", pngOf(6, 6)},
                                                   {"symbols/ui.xml", SYMBOLS}}),
                                            "ashgrove", [this](std::string_view m) { messages.emplace_back(m); });
        ASSERT_TRUE(opened.ok()) << opened.error();
        module = std::make_shared<const ModuleFile>(std::move(*opened));
        symbols = Symbols::create(module, testing::shippedFonts());
        messages.clear();  // what the module's own check found is its test's business
    }

    // Turned and scaled matrices carry rounding errors, so points are compared with a small
    // tolerance instead of exactly.
    static void expectNear(Point actual, Point expected)
    {
        EXPECT_NEAR(actual.x, expected.x, 1e-9);
        EXPECT_NEAR(actual.y, expected.y, 1e-9);
    }

    std::vector<std::string> messages;
    std::shared_ptr<const ModuleFile> module;
    std::shared_ptr<Symbols> symbols;
};

TEST_F(SymbolsTest, BuildsASpriteWithItsPartsPlacedByTheirOrigins)
{
    const auto box = symbols->sprite("scoreBox");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->symbol(), "scoreBox");
    ASSERT_EQ(box->numChildren(), 5);

    auto* back = dynamic_cast<Bitmap*>(box->childAt(0));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->name(), "back");
    EXPECT_EQ(back->symbol(), "plate");
    EXPECT_EQ(back->alpha(), 0.5);
    EXPECT_FALSE(back->visible());
    EXPECT_EQ(back->width(), 4) << "8 pixels at 2 to the unit";

    // The star's centre (10, 5) is its origin: it lands on the place, and the star turns and grows about it.
    DisplayObject* star = box->childByName("star");
    ASSERT_NE(star, nullptr);
    expectNear(star->matrix().apply(Point{10, 5}), {100, 50});
    // One unit right of the origin becomes 2 through scaleX, and the quarter turn points it down
    // the y axis: (11, 5) lands on (100, 50 + 2).
    expectNear(star->matrix().apply(Point{11, 5}), {100, 52});

    const auto* shade = dynamic_cast<Shape*>(box->childAt(2));
    ASSERT_NE(shade, nullptr);
    EXPECT_EQ(shade->graphics().bounds(), (Rect{0, 0, 200, 40}));
    // The streamed text is evaluated only when the check fails, that is when messages has an
    // entry, so front() is not called on an empty vector.
    EXPECT_TRUE(messages.empty()) << messages.front();
}

TEST_F(SymbolsTest, BuildsTextsAsTextFields)
{
    const auto box = symbols->sprite("scoreBox");
    auto* label = dynamic_cast<TextField*>(box->childByName("label"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Score");
    // Unlike a picture placed by its origin, the text's x and y attributes arrive unchanged as the
    // field's own position.
    EXPECT_EQ((Point{label->x(), label->y()}), (Point{0, 8}));
    EXPECT_EQ(label->defaultFormat().font, "_Call421");
    EXPECT_EQ(label->defaultFormat().size, 24);
    EXPECT_EQ(label->defaultFormat().color, 0xFFFFFFu);
    EXPECT_EQ(label->defaultFormat().align, TextAlign::Center);
    EXPECT_TRUE(label->wordWrap()) << "a text with a width wraps in it";
    EXPECT_EQ(label->boxSize().width, 200);
    ASSERT_EQ(label->filters().size(), 1u);
    EXPECT_EQ(std::get<DropShadowFilter>(label->filters()[0]).color, 0x000000u);
    EXPECT_EQ(label->type(), TextFieldType::Dynamic);

    auto* player = dynamic_cast<TextField*>(box->childByName("player"));
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->type(), TextFieldType::Input);
    // The player text gives neither a width nor a shadow, so it shows the other side of the
    // label's checks: no wrapping and no filters.
    EXPECT_FALSE(player->wordWrap());
    EXPECT_TRUE(player->filters().empty());
}

TEST_F(SymbolsTest, EveryBuildIsNewButPicturesAreShared)
{
    const auto first = symbols->sprite("nested");
    const auto second = symbols->sprite("nested");
    ASSERT_NE(first, second);
    // nested has three placements; the one naming "missing" is dropped without failing the whole
    // sprite, and the arrow after it is still built.
    ASSERT_EQ(first->numChildren(), 2) << "the placement of a missing symbol is left out";
    auto* inner = dynamic_cast<Sprite*>(first->childByName("box"));
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->x(), 5);
    const auto* firstBack = dynamic_cast<Bitmap*>(inner->childAt(0));
    const auto* secondBack = dynamic_cast<Bitmap*>(dynamic_cast<Sprite*>(second->childByName("box"))->childAt(0));
    EXPECT_NE(firstBack, secondBack);
    // The two bitmaps are separate objects, so moving one leaves the other alone, but both point
    // at the same picture, so its pixels are not held once for each build.
    EXPECT_EQ(firstBack->picture(), secondBack->picture());

    // A picture at one pixel to the unit, with its origin at (2, 3).
    DisplayObject* arrow = first->childByName("arrow");
    EXPECT_EQ(arrow->width(), 6);
    // The object itself sits at (7 - 2, 9 - 3) = (5, 6), which puts its origin point on the place
    // (7, 9).
    expectNear(arrow->matrix().apply(Point{2, 3}), {7, 9});
    EXPECT_EQ(symbols->origin("arrow"), (Point{2, 3}));
    // The star is 40 by 20 pixels at 2 to the unit, thus 20 by 10 units with its centre at (10,
    // 5). A sprite that names no origin has (0, 0).
    EXPECT_EQ(symbols->origin("star"), (Point{10, 5}));
    EXPECT_EQ(symbols->origin("scoreBox"), (Point{0, 0}));
}

TEST_F(SymbolsTest, BuildsAClipWhoseHeldFramesKeepTheirObjectsAndWhoseTweensGlide)
{
    const auto spin = symbols->clip("spin");
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->totalFrames(), 6) << "1 + 4 + 1 frames";
    EXPECT_EQ(spin->frameRate(), 30);

    spin->gotoAndStop(1);
    DisplayObject* dial = spin->childByName("dial");
    ASSERT_NE(dial, nullptr);
    // Frame 1 lasts one frame, so the dial goes from 0 straight to 40 with nothing between. The
    // "half" frame is held for frames 2 to 5, and the tween to 80 spreads over those four steps:
    // 40 + 40 * 1/4 = 50, then 60, 70 and 80. The tween flag stands on the placement being moved
    // to, not on the one it starts from.
    const std::vector<double> dialX = {0, 40, 50, 60, 70, 80};
    DisplayObject* heldArrow = nullptr;
    for (int frame = 1; frame <= 6; ++frame) {
        spin->gotoAndStop(frame);
        EXPECT_EQ(spin->childByName("dial"), dial) << "a named child stays the same object, frame " << frame;
        EXPECT_NEAR(dial->x(), dialX[static_cast<std::size_t>(frame - 1)], 1e-9) << "frame " << frame;
        // The arrow has no name to be matched by, so its identity is checked just within the held
        // frames 2 to 5, taking the object seen at frame 2 as the reference.
        if (frame >= 2 && frame <= 5) {
            ASSERT_EQ(spin->numChildren(), 2);
            DisplayObject* arrow = spin->childAt(1);
            if (frame == 2) {
                heldArrow = arrow;
            }
            EXPECT_EQ(arrow, heldArrow) << "an unnamed child holds across its frame's hold, frame " << frame;
        }
    }
    EXPECT_EQ(spin->numChildren(), 1) << "the last frame has no arrow";
    spin->gotoAndStop("half");
    EXPECT_EQ(spin->currentFrame(), 2);
    EXPECT_EQ(spin->currentLabel(), "half");
    // Frame 4 lies inside the hold of the frame labelled "half", so the label still applies there
    // although it was set at frame 2.
    spin->gotoAndStop(4);
    EXPECT_EQ(spin->currentLabel(), "half");
}

TEST_F(SymbolsTest, BuildsAButtonWhoseMissingStatesAreItsUpState)
{
    const auto play = symbols->button("play");
    ASSERT_NE(play, nullptr);
    const ButtonStates& states = play->states();
    ASSERT_TRUE(states.up && states.over && states.down && states.hit);
    EXPECT_NE(states.up, states.over) << "each state is an object of its own";
    // The hit state is left out because play defines its own: a rectangle instead of the plate.
    // Over and down are not defined and so show the same content as up.
    for (const auto& state : {states.up, states.over, states.down}) {
        auto* shown = dynamic_cast<Sprite*>(state.get());
        ASSERT_NE(shown, nullptr);
        ASSERT_EQ(shown->numChildren(), 1);
        EXPECT_EQ(shown->childAt(0)->symbol(), "plate");
    }
    EXPECT_NE(dynamic_cast<Shape*>(dynamic_cast<Sprite*>(states.hit.get())->childAt(0)), nullptr);
}

TEST_F(SymbolsTest, WhatCannotBeBuiltBuildsNothingAndIsToldOnce)
{
    EXPECT_EQ(symbols->build("nowhere"), nullptr);
    EXPECT_EQ(symbols->build("nowhere"), nullptr);
    // Asking for a symbol as the wrong kind gives null and a message, not a conversion.
    EXPECT_EQ(symbols->clip("scoreBox"), nullptr);
    EXPECT_NE(symbols->build("loopA"), nullptr) << "a loop is cut off, not followed for ever";
    EXPECT_NE(symbols->build("loopA"), nullptr);
    // The whole list is compared, so the repeated requests above must add nothing. If the symbol
    // asked for counts as depth 0, loopA falls on the even depths and loopB on the odd ones, which
    // makes loopB at depth 33 the first one past the limit.
    EXPECT_EQ(messages, (std::vector<std::string>{
                            "module \"ashgrove\": there is no symbol \"nowhere\"",
                            "module \"ashgrove\": symbol \"scoreBox\" is a sprite, not a clip",
                            "module \"ashgrove\": symbol \"loopB\" lies more than 32 symbols deep; it is left out"}));
}

TEST_F(SymbolsTest, AClipThatOutlivesItsSymbolsShowsNothingNew)
{
    const auto spin = symbols->clip("spin");
    DisplayObject* dial = spin->childByName("dial");
    symbols.reset();
    // Going to frame 6 first matters: the arrow is dropped there, so frame 2 would need a freshly
    // built one, which the clip cannot get once the symbols are gone. The dial is on every frame
    // and is carried over.
    spin->gotoAndStop(6);
    spin->gotoAndStop(2);
    ASSERT_EQ(spin->numChildren(), 1) << "the arrow would be new";
    EXPECT_EQ(spin->childAt(0), dial) << "what the clip holds stays";
}

}  // namespace
}  // namespace runtime
