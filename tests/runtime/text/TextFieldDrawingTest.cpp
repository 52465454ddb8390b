/*
 * Checks how a text field turns its text into a texture, and when it has to make new pixels. The
 * fixture renders a field straight into a RecordingCompositor at a chosen scale, so its tests can
 * count textures and read rectangles. The tests on a stage go through Stage and SoftwareCompositor
 * and compare real pixels. Field sizes and positions are in stage units; the scale, or the
 * window's size against the authored one, sets how many pixels a unit takes.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "runtime/display/FakeWindow.h"
#include "runtime/display/RenderContext.h"
#include "runtime/display/Stage.h"
#include "runtime/input/FocusEvent.h"
#include "runtime/render/SoftwareCompositor.h"
#include "runtime/text/RecordingCompositor.h"
#include "runtime/text/TextField.h"
#include "runtime/text/TextFixtures.h"
#include "runtime/text/TextRaster.h"

namespace runtime {
namespace {

using testing::RecordingCompositor;
using testing::shippedFonts;

class TextFieldDrawing : public ::testing::Test {
protected:
    // Clears the recorded draws and fills first, so afterwards the lists hold this one rendering.
    // The texture counters run on from call to call.
    void draw(const TextField& field, double scale, const ColorTransform& color = {})
    {
        compositor.clear();
        RenderContext context(compositor, Matrix::scaling(scale, scale), color);
        field.render(context);
    }

    Ref<TextField> label(std::string_view text)
    {
        auto field = make<TextField>(shippedFonts());
        TextFormat format;
        format.font = "BelweLtBt";
        format.size = 24;
        field->setDefaultFormat(format);
        // The box follows the text, so the tests ask the field for its size instead of setting
        // one.
        field->setAutoSize(AutoSize::Left);
        field->setText(text);
        return field;
    }

    RecordingCompositor compositor;
};

TEST_F(TextFieldDrawing, RasterisesTheBoxAtTheContextsScaleAndCoversItExactly)
{
    const auto field = label("Candle");
    draw(*field, 2);
    ASSERT_EQ(compositor.draws.size(), 1u);
    const Image& image = compositor.lastDrawn();
    // A part of a pixel rounds up: a box 80.3 units wide at scale 2 needs 161 columns.
    EXPECT_EQ(image.width(), static_cast<int>(std::ceil(field->boxSize().width * 2)));
    EXPECT_EQ(image.height(), static_cast<int>(std::ceil(field->boxSize().height * 2)));
    // One raster pixel to one target pixel.
    EXPECT_NEAR(compositor.draws[0].matrix.a, 1, 1e-9);
    EXPECT_NEAR(compositor.draws[0].matrix.d, 1, 1e-9);
    EXPECT_EQ(field->textureBytes(), image.byteSize());
}

TEST_F(TextFieldDrawing, KeepsItsTextureUntilTextFormatBoxOrScaleChange)
{
    const auto field = label("Candle");
    draw(*field, 2);
    draw(*field, 2.005);  // close enough to stay sharp
    // New pixels may arrive in a new texture or in an updated one, so the sum counts how often the
    // text was rasterised.
    EXPECT_EQ(compositor.created + compositor.updated, 1);

    draw(*field, 3);
    EXPECT_EQ(compositor.created + compositor.updated, 2);
    field->setText("Candles");
    draw(*field, 3);
    EXPECT_EQ(compositor.created + compositor.updated, 3);
    TextFormat format = field->defaultFormat();
    format.color = 0x990000;
    field->setDefaultFormat(format);
    draw(*field, 3);
    EXPECT_EQ(compositor.created + compositor.updated, 4);
    field->setPosition(40, 40);  // placement alone draws the same pixels
    draw(*field, 3);
    EXPECT_EQ(compositor.created + compositor.updated, 4);
}

TEST_F(TextFieldDrawing, ReleasesItsTextureWhenItLeavesTheStage)
{
    testing::FakeWindow window;
    const auto stage = make<Stage>(window);
    const auto field = label("Candle");
    stage->addChild(field);
    draw(*field, 1);
    ASSERT_GT(field->textureBytes(), 0u);
    stage->removeChild(*field);
    EXPECT_EQ(field->textureBytes(), 0u);
    // The recorded pointer is weak, so expired means that neither the field nor anything else
    // still holds the texture.
    EXPECT_TRUE(compositor.textures.front().expired());
}

TEST_F(TextFieldDrawing, AnEmptyFieldDrawsOnlyItsBackgroundAndBorder)
{
    const auto field = make<TextField>(shippedFonts());
    draw(*field, 1);
    EXPECT_TRUE(compositor.draws.empty());
    EXPECT_TRUE(compositor.fills.empty());

    field->setBackground(0xFFFFFF);
    field->setBorder(0x000000);
    ColorTransform half;
    half.alphaMultiplier = 0.5;
    draw(*field, 2, half);
    // The background is filled first, followed by four rectangles for the border. The 100 by 100
    // below is the box that a new field starts with.
    ASSERT_EQ(compositor.fills.size(), 5u);
    EXPECT_EQ(compositor.fills[0].rect, (Rect{0, 0, 100, 100}));
    // Colours carry their alpha multiplied in: white at half alpha is 255 * 0.5 = 127.5, rounded
    // to 128 in all four channels.
    EXPECT_EQ(compositor.fills[0].color, (Rgba{128, 128, 128, 128}));
    EXPECT_EQ(compositor.fills[1].rect.height, 0.5);  // a hairline of one target pixel
}

TEST_F(TextFieldDrawing, AFocusedInputFieldShowsItsCaretInsideTheBox)
{
    const auto field = make<TextField>(shippedFonts());
    field->setType(TextFieldType::Input);
    field->setBoxSize({60, 30});
    field->setText("A name far too long for the box");
    draw(*field, 2);
    EXPECT_TRUE(compositor.fills.empty());  // no caret without the focus

    // The event is posted to the field itself, so the test needs no stage to give it the focus.
    field->post(FocusEvents::FOCUS_IN);
    draw(*field, 2);
    ASSERT_EQ(compositor.fills.size(), 1u);
    const Rect caret = compositor.fills[0].rect;
    // Rectangles are in field units, so 0.5 at scale 2 is one target pixel.
    EXPECT_EQ(caret.width, 0.5);
    EXPECT_GT(caret.x, 30);  // the text slid left to show the caret at its end
    EXPECT_LE(caret.right(), 60);

    field->pressKey(Key::Home);
    draw(*field, 2);
    ASSERT_EQ(compositor.fills.size(), 1u);
    // Home brings the start of the text back into view, so the slide to the left is undone.
    EXPECT_NEAR(compositor.fills[0].rect.x, TextField::GUTTER, 0.5);
}

TEST_F(TextFieldDrawing, AFocusedSelectionIsShadedBehindTheText)
{
    const auto field = make<TextField>(shippedFonts());
    field->setType(TextFieldType::Input);
    field->setBoxSize({300, 30});
    field->setText("Player");
    field->post(FocusEvents::FOCUS_IN);
    // Selects all six letters, so the shade must be as wide as the whole text.
    field->setSelection(0, 6);
    draw(*field, 1);
    ASSERT_EQ(compositor.fills.size(), 1u);  // the shade, and no caret
    EXPECT_NEAR(compositor.fills[0].rect.x, TextField::GUTTER, 0.01);
    EXPECT_NEAR(compositor.fills[0].rect.width, field->textWidth(), 0.01);
}

TEST(TextFieldOnAStage, IsDrawnAtTheWindowsResolutionPixelForPixel)
{
    // A window twice the authored size: the stage draws at two pixels a unit.
    testing::FakeWindow window(2048, 1200);
    const auto stage = make<Stage>(window);
    stage->setBackground({255, 255, 255, 255});
    auto field = make<TextField>(shippedFonts());
    TextFormat format;
    format.font = "_Komix";
    format.size = 32;
    format.color = 0x204080;
    field->setDefaultFormat(format);
    field->setAutoSize(AutoSize::Left);
    field->setText("Find 7 keys");
    field->setPosition(100, 50);
    stage->addChild(field);

    SoftwareCompositor compositor;
    stage->renderWhole(compositor);
    const Image frame = compositor.readPixels();
    ASSERT_EQ(frame.width(), 2048);

    // The field's own raster at two pixels a unit, laid over the white stage where the field's box lies.
    const TextLayout layout(shippedFonts(), "Find 7 keys", format);
    const Size box = field->boxSize();
    // Made with the field's own box and the gutter as its offset, at scale 2, so it can be
    // compared with the frame pixel by pixel.
    const Image text = rasteriseText(layout, box, {TextField::GUTTER, TextField::GUTTER}, 2).image;
    int inked = 0;
    for (int y = 0; y < text.height(); ++y) {
        for (int x = 0; x < text.width(); ++x) {
            const Rgba ink = text.at(x, y);
            // The field sits at 100, 50 in units, which is 200, 100 in pixels.
            const Rgba shown = frame.at(200 + x, 100 + y);
            // The ink has its alpha multiplied in, so over white the red is ink.r plus the
            // uncovered part, 255 - ink.a. Full ink gives 32, the red of 0x204080; no ink gives
            // 255; half ink with r 16 and a 128 gives 143.
            const int expectedRed = ink.r + 255 - ink.a;
            ASSERT_NEAR(shown.r, expectedRed, 2) << x << "," << y;
            inked += ink.a > 128 ? 1 : 0;
        }
    }
    // Guards against an empty raster, which would match the white stage everywhere and prove
    // nothing.
    EXPECT_GT(inked, 500);
}

TEST(TextFieldOnAStage, ARedrawAfterNewTextMatchesAFreshDrawingShadowIncluded)
{
    testing::FakeWindow window(1536, 900);
    // Hands back the field along with its stage, so the text can still be changed after the scene
    // is built.
    const auto build = [&](std::string_view text) {
        auto stage = make<Stage>(window);
        stage->setBackground({128, 128, 128, 255});
        auto field = make<TextField>(shippedFonts());
        TextFormat format;
        format.font = "_Gentium";
        format.size = 32;
        format.color = 0xFFFFFF;
        field->setDefaultFormat(format);
        field->setBoxSize({300, 60});  // a fixed box: only the text changes
        field->setFilters({DropShadowFilter{}});
        field->setText(text);
        field->setPosition(400, 200);
        stage->addChild(field);
        return std::pair{stage, field};
    };
    auto [stage, field] = build("Level 9");
    SoftwareCompositor drawn;
    // renderFrame returns true when it has drawn. This first frame puts "Level 9" into the
    // compositor, which the second one has to replace.
    ASSERT_TRUE(stage->renderFrame(drawn));
    field->setText("Level 10");
    ASSERT_TRUE(stage->renderFrame(drawn));
    EXPECT_FALSE(stage->renderFrame(drawn));  // nothing changed since

    auto [freshStage, freshField] = build("Level 9");
    // The text changes before anything is drawn, so this compositor never holds the old one.
    freshField->setText("Level 10");
    SoftwareCompositor fresh;
    freshStage->renderWhole(fresh);
    const Image a = drawn.readPixels();
    const Image b = fresh.readPixels();
    ASSERT_EQ(a.width(), b.width());
    int differing = 0;
    int shadow = 0;
    for (std::size_t i = 0; i < a.pixels().size(); ++i) {
        // Pixels must match exactly, so any rest of "Level 9" or of its shadow that the redraw
        // failed to cover would count.
        differing += a.pixels()[i] == b.pixels()[i] ? 0 : 1;
        // The background is 128 and the text white, so a red below 64 comes from the shadow. The
        // count shows that the shadow was drawn at all.
        shadow += a.pixels()[i].r < 64 ? 1 : 0;
    }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(shadow, 100);
}

}  // namespace
}  // namespace runtime
