/*
 * Checks the drawing of laid-out text into images. Each test builds a layout, rasterises an area
 * at an origin and a pixel scale, and judges the image by its size, its summed alpha or its
 * colours rather than by exact glyph shapes. The scale that comes back can be lower than the one
 * asked for, so a caller has to read it from the result.
 */
#include "runtime/text/TextRaster.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "runtime/text/TextFixtures.h"

namespace runtime {
namespace {

using testing::shippedFonts;

TextFormat bold(std::uint32_t color, double size = 40)
{
    TextFormat format;
    format.font = "_TimesBd";
    format.size = size;
    // The colour is 0xRRGGBB, with no alpha in it.
    format.color = color;
    return format;
}

// The inked area in whole pixels: a solid pixel adds 1 and one of alpha 51 adds 0.2, so soft edges
// count by their share, whatever the colour.
double ink(const Image& image)
{
    double sum = 0;
    for (const Rgba& pixel : image.pixels()) {
        sum += pixel.a;
    }
    return sum / 255;
}

/// The leftmost column with any ink, or -1.
int firstInkedColumn(const Image& image)
{
    // Columns form the outer loop, so the first hit is the leftmost one in any row.
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (image.at(x, y).a > 0) {
                return x;
            }
        }
    }
    return -1;
}

TEST(TextRaster, DrawsAtThePixelScaleItIsShownAt)
{
    const TextLayout layout(shippedFonts(), "Hidden", bold(0x000000));
    const Size area{layout.extent().width, layout.extent().height};
    const TextRaster one = rasteriseText(layout, area, {}, 1);
    const TextRaster two = rasteriseText(layout, area, {}, 2.5);
    EXPECT_EQ(two.pixelScale, 2.5);
    EXPECT_EQ(two.image.width(), static_cast<int>(std::ceil(area.width * 2.5)));
    EXPECT_EQ(two.image.height(), static_cast<int>(std::ceil(area.height * 2.5)));
    // Drawn anew, not enlarged: the same ink per unit of area.
    EXPECT_GT(ink(one.image), 100);
    // At 2.5 times the scale there are 6.25 times the pixels, so ink of 200 should become about
    // 1250.
    EXPECT_NEAR(ink(two.image) / (2.5 * 2.5), ink(one.image), ink(one.image) * 0.05);
}

TEST(TextRaster, InksInTheFormatsColourPremultiplied)
{
    const TextLayout layout(shippedFonts(), "IIII", bold(0xC03010, 60));
    const TextRaster raster = rasteriseText(layout, {200, 80}, {}, 1);
    int solid = 0;
    for (const Rgba& pixel : raster.image.pixels()) {
        // Red is the strongest channel of 0xC03010, which makes it the strictest one to hold
        // against alpha. At alpha 128 premultiplied red is about 96; left at 192 it would fail.
        EXPECT_LE(pixel.r, pixel.a);
        if (pixel.a == 255) {
            ++solid;
            EXPECT_EQ(pixel, (Rgba{0xC0, 0x30, 0x10, 255}));
        }
    }
    // Without this count an image with no solid pixel would pass the loop with its colour
    // unchecked.
    EXPECT_GT(solid, 100);
}

TEST(TextRaster, RangedColoursInkOnlyTheirCharacters)
{
    TextStyle blue;
    blue.color = 0x0000FF;
    const TextLayout layout(shippedFonts(), "IIII IIII", bold(0xFF0000), {FormatSpan{5, 9, blue}});
    const TextRaster raster = rasteriseText(layout, {layout.extent().width, layout.extent().height}, {}, 1);
    // At scale 1 and no origin offset, layout units and pixels coincide, so this caret position
    // divides the two words in the image.
    const double split = layout.caretRect(5).x;
    for (int y = 0; y < raster.image.height(); ++y) {
        for (int x = 0; x < raster.image.width(); ++x) {
            const Rgba pixel = raster.image.at(x, y);
            if (pixel.a == 0) {
                continue;
            }
            // Columns within a pixel of the split are not judged. With a split of 50.4, blue must
            // be absent up to column 49 and red from column 52 on.
            if (x + 1 < split) {
                EXPECT_EQ(pixel.b, 0) << x;
            } else if (x > split + 1) {
                EXPECT_EQ(pixel.r, 0) << x;
            }
        }
    }
}

TEST(TextRaster, PlacesTheTextAtItsOriginAndCapsTheRasterSize)
{
    const TextLayout layout(shippedFonts(), "Key", bold(0x000000));
    const Size area{200, 60};
    const int plain = firstInkedColumn(rasteriseText(layout, area, {}, 2).image);
    const int moved = firstInkedColumn(rasteriseText(layout, area, {30, 0}, 2).image);
    ASSERT_GE(plain, 0);
    // The origin is in layout units: 30 of them at scale 2 are 60 pixels.
    EXPECT_EQ(moved - plain, 60);

    // At scale 2 this would be 6000 pixels wide, so the scale has to fall to about 1.36 for the
    // width to stay within 4096.
    const TextRaster huge = rasteriseText(layout, {3000, 60}, {}, 2);
    EXPECT_LE(huge.image.width(), 4096);
    EXPECT_LT(huge.pixelScale, 2);
    EXPECT_TRUE(rasteriseText(layout, {0, 60}, {}, 2).image.empty());

    // A glyph of the largest size in a small box, shown greatly enlarged, is drawn no larger than the font engine
    // takes, and still drawn.
    const TextLayout largest(shippedFonts(), "K", bold(0x000000, FontLibrary::LARGEST_SIZE));
    // The negative origin slides the huge glyph so that part of its ink falls inside the small
    // box.
    const TextRaster enlarged = rasteriseText(largest, {200, 200}, {-800, -2000}, 64);
    EXPECT_LE(enlarged.pixelScale * FontLibrary::LARGEST_SIZE, 32768);
    EXPECT_GT(ink(enlarged.image), 0);
}

}  // namespace
}  // namespace runtime
