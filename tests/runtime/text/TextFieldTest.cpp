/*
 * Checks how a text field sizes and places its box around its text, without a stage. A field with
 * a fixed box keeps its size whatever the text, while one with an automatic size refits when the
 * text changes and holds one point of its box still in the parent. With word wrap the width stays
 * and only the height follows. The measurements are read straight after the setters, so they have
 * to be current without any further call.
 */
#include "runtime/text/TextField.h"

#include <gtest/gtest.h>

#include <string>

#include "runtime/display/Container.h"
#include "runtime/text/TextFixtures.h"

namespace runtime {
namespace {

using testing::shippedFonts;

constexpr const char* LONG_TEXT = "You have found every hidden thing in the old library. The next room waits behind "
                                  "the painted door, and the clock in the hall has begun to strike.";

TextFormat labelFormat()
{
    TextFormat format;
    format.font = "_Call421";
    format.size = 30;
    format.align = TextAlign::Center;
    return format;
}

// Without word wrap the box of such a field follows its text in both directions, so a test that
// needs a fixed width has to turn wrapping on.
Ref<TextField> fittingField(AutoSize autoSize = AutoSize::Center)
{
    auto field = make<TextField>(shippedFonts());
    field->setDefaultFormat(labelFormat());
    field->setAutoSize(autoSize);
    return field;
}

TEST(TextField, ANewFieldIsAHundredUnitsSquare)
{
    const auto field = make<TextField>(shippedFonts());
    EXPECT_EQ(field->boxSize(), (Size{100, 100}));
    EXPECT_EQ(field->bounds(nullptr), (Rect{0, 0, 100, 100}));
    field->setPosition(30, 40);
    field->setText("A long line that does not fit in the box");
    // The text is wider than the box by now, yet it neither widens the box nor counts in the
    // bounds.
    EXPECT_EQ(field->bounds(nullptr), (Rect{30, 40, 100, 100}));
    EXPECT_GT(field->textWidth(), 100);
}

TEST(TextField, TakesPointerInputOnlyWhenSelectableOrEditable)
{
    const auto field = make<TextField>(shippedFonts());
    EXPECT_FALSE(field->takesInput());
    field->setSelectable(true);
    EXPECT_TRUE(field->takesInput());
    // Selecting is switched off again so that the last check rests on the input type alone.
    field->setSelectable(false);
    field->setType(TextFieldType::Input);
    EXPECT_TRUE(field->takesInput());
}

TEST(TextField, FittingHoldsTheEdgeOrCentreItsModeNames)
{
    struct Case {
        AutoSize autoSize;
        double share;  // of the box where the held point lies
        double held;   // where that point is in the parent: in a new, unplaced field's box of 100
    };
    for (const auto& [autoSize, share, held] :
         {Case{AutoSize::Left, 0, 0}, Case{AutoSize::Center, 0.5, 50}, Case{AutoSize::Right, 1, 100}}) {
        SCOPED_TRACE(held);
        const auto field = fittingField(autoSize);
        // The texts grow and then shrink to nothing on one field, so a drift in the held point
        // would carry over from one refit to the next.
        for (const char* text : {"9", "10", "1000", ""}) {
            field->setText(text);
            const Size box = field->boxSize();
            // For example, a centred box 40 wide needs x = 30, since 30 + 0.5 * 40 = 50; held at
            // the right it needs x = 60.
            EXPECT_NEAR(field->x() + share * box.width, held, 1e-9) << text;
            EXPECT_NEAR(box.width, field->textWidth() + 2 * TextField::GUTTER, 1e-9);
            EXPECT_NEAR(box.height, field->textHeight() + 2 * TextField::GUTTER, 1e-9);
        }
    }
}

TEST(TextField, FittingKeepsTheCentreOfATurnedAndScaledField)
{
    const auto field = fittingField();
    field->setText("9");
    field->setRotation(90);
    field->setScale(2);
    field->setPosition(300, 200);
    // The middle of the box's top edge, taken through the field's matrix into the parent. With the
    // quarter turn and the scale of 2, a box that grows 50 wider has to shift its position by 25 *
    // 2 = 50 along the parent's y axis, not along x.
    const auto topCentre = [&] { return field->matrix().apply(Point{field->boxSize().width / 2, 0}); };
    const Point before = topCentre();
    field->setText("Twelve thousand");
    EXPECT_NEAR(topCentre().x, before.x, 1e-9);
    EXPECT_NEAR(topCentre().y, before.y, 1e-9);
}

TEST(TextField, AWrappingFieldKeepsItsWidthAndFitsItsHeight)
{
    const auto field = fittingField();
    field->setWordWrap(true);
    field->setBoxWidth(620);
    // Read after the width is set, so the checks below concern only what a change of text does.
    const double x = field->x();
    field->setText(LONG_TEXT);
    EXPECT_EQ(field->boxSize().width, 620);
    EXPECT_EQ(field->x(), x);
    const int lines = field->numLines();
    EXPECT_GT(lines, 1);
    EXPECT_NEAR(field->boxSize().height, field->textHeight() + 2 * TextField::GUTTER, 1e-9);
    for (int i = 0; i < lines; ++i) {
        EXPECT_LE(field->lineMetrics(i).width, 620 - 2 * TextField::GUTTER);
    }
    const double tall = field->boxSize().height;
    field->setText("Well done!");
    EXPECT_EQ(field->numLines(), 1);
    EXPECT_EQ(field->boxSize().width, 620);
    EXPECT_EQ(field->x(), x);
    EXPECT_LT(field->boxSize().height, tall);
}

TEST(TextField, LineBreaksStartNewLinesWithoutWrapping)
{
    const auto field = fittingField();
    field->setText("Level\n12");
    EXPECT_EQ(field->numLines(), 2);
    EXPECT_LT(field->boxSize().width, 100);
}

TEST(TextField, RangedFormatsLastUntilTheTextIsReplaced)
{
    const auto field = fittingField(AutoSize::Left);
    field->setText("Score 120");
    const double plainWidth = field->textWidth();
    TextStyle larger;
    larger.size = 60;
    // Positions count from 0 and the end is left out: 6 is the "1" of "120", and the nine
    // characters end at 9, so 40 is stored as 9.
    field->setFormat(larger, 6, 40);  // cut to the text
    ASSERT_EQ(field->formatSpans().size(), 1u);
    EXPECT_EQ(field->formatSpans()[0].end, 9);
    EXPECT_GT(field->textWidth(), plainWidth);
    field->setFormat(larger, 4, 4);  // empty: nothing
    EXPECT_EQ(field->formatSpans().size(), 1u);
    // Even the same string drops the spans, so a program has to set its ranged formats again after
    // each setText.
    field->setText("Score 120");
    EXPECT_TRUE(field->formatSpans().empty());
    EXPECT_DOUBLE_EQ(field->textWidth(), plainWidth);
}

}  // namespace
}  // namespace runtime
