// Large textures drawn at half size are read from a copy made at half size: the frame must not tell.

#include "runtime/render/GlHalfSize.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "GlTestContext.h"

namespace runtime {
namespace {

// Checks that drawing a texture through its half-size copy gives the same frame as drawing the
// whole texture. The first test needs no GL: it asks halfSizeMatrix which sizes and matrices a
// copy may serve. The other two draw through a compositor and watch its byte counters, since the
// counters, not the pixels, tell whether a copy exists. Both depend on the order of draws: a copy
// appears at the second half-size draw of the same pixels, and updateTexture drops it and starts
// the count again.
constexpr int kWidth = 512;
constexpr int kHeight = 256;
constexpr Rgba kBlue{0, 0, 255, 255};

struct MatrixCase {
    const char* what;
    int width;
    int height;
    Matrix matrix;
    // Whether halfSizeMatrix must return a matrix at all; the matrix itself is checked only when
    // it does.
    bool halved;
};

TEST(GlHalfSize, ServesOnlyDrawsThatItsCopyShowsAlike)
{
    const MatrixCase cases[] = {
        {"half size on whole pixels", kWidth, kHeight, {0.5, 0, 0, 0.5, 3, 7}, true},
        {"half size, flipped", kWidth, kHeight, {-0.5, 0, 0, 0.5, 256, 0}, true},
        {"half size between pixels", kWidth, kHeight, {0.5, 0, 0, 0.5, 3.5, 0}, false},
        {"smaller than half, anywhere", kWidth, kHeight, {0.3, 0, 0, 0.25, 1.7, 2.2}, true},
        {"larger than half (zoomed)", kWidth, kHeight, {0.75, 0, 0, 0.75, 0, 0}, false},
        {"whole size", kWidth, kHeight, {}, false},
        {"half on one axis only", kWidth, kHeight, {0.5, 0, 0, 1, 0, 0}, false},
        {"turned", kWidth, kHeight, {0, 0.5, -0.5, 0, 0, 0}, false},
        {"odd width", kWidth + 1, kHeight, {0.5, 0, 0, 0.5, 0, 0}, false},
        {"small", 64, 64, {0.5, 0, 0, 0.5, 0, 0}, false},
    };
    for (const MatrixCase& test : cases) {
        const auto matrix = halfSizeMatrix(test.width, test.height, test.matrix);
        EXPECT_EQ(matrix.has_value(), test.halved) << test.what;
        // In the first case, pixel (10, 20) of the copy stands for (20, 40) of the texture, which
        // lands at 0.5 * 20 + 3 = 13 and 0.5 * 40 + 7 = 27.
        if (matrix) {
            // The copy's pixels land where twice as many of the texture's would.
            const Point expected = test.matrix.apply(Point{2.0 * 10, 2.0 * 20});
            const Point landed = matrix->apply(Point{10, 20});
            EXPECT_NEAR(landed.x, expected.x, 1e-9) << test.what;
            EXPECT_NEAR(landed.y, expected.y, 1e-9) << test.what;
        }
    }
}

/// Fine detail that halving changes: stripes one pixel wide in both directions, some of them see-through.
Image stripes()
{
    Image image(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const auto level = static_cast<std::uint8_t>(x % 2 == 0 ? 250 : 10);
            const auto alpha = static_cast<std::uint8_t>(y % 2 == 0 ? 255 : 100);
            // Colours are premultiplied, so red may not exceed alpha: on an odd row an even column
            // gets min(250, 100) = 100, while on an even row it keeps 250.
            image.at(x, y) = Rgba{std::min(level, alpha), static_cast<std::uint8_t>(alpha / 2), 0, alpha};
        }
    }
    return image;
}

// Runs one whole frame and reads it back, so each call counts as one more draw of the texture.
// Callers rely on this to choose between the texture and its copy.
Image drawnThrough(Compositor& compositor, const Texture& texture, const Matrix& matrix, Smoothing smoothing,
                   const ColorTransform& color = {})
{
    compositor.beginFrame(kWidth, kHeight, {0, 0, kWidth, kHeight}, kBlue);
    compositor.drawTexture(texture, {0, 0, kWidth, kHeight}, matrix, color, smoothing);
    compositor.endFrame();
    return compositor.readPixels();
}

// Compares exactly, without tolerance. The sizes are checked first because std::equal reads as
// many pixels of the other image as this one has.
bool sameImages(const Image& one, const Image& other)
{
    return one.width() == other.width() && one.height() == other.height() &&
           std::equal(one.pixels().begin(), one.pixels().end(), other.pixels().begin());
}

TEST(GlHalfSize, DrawsFromTheCopyWhatTheWholeTextureWouldDraw)
{
    const auto compositor = makeGlCompositor();
    // GTEST_SKIP returns from the test, so the compositor is not dereferenced below when it is
    // null.
    if (!compositor) {
        GTEST_SKIP() << "no GL ES 2 context on this machine";
    }
    const Matrix half{0.5, 0, 0, 0.5, 4, 2};
    for (const Smoothing smoothing : {Smoothing::Nearest, Smoothing::Linear}) {
        const auto texture = compositor->createTexture(stripes());
        const std::size_t wholeBytes = compositor->textureBytes();
        // The first draw reads the texture itself; the second makes the copy and reads it.
        const Image fromWhole = drawnThrough(*compositor, *texture, half, smoothing);
        EXPECT_EQ(compositor->textureBytes(), wholeBytes);
        const Image fromCopy = drawnThrough(*compositor, *texture, half, smoothing);
        // The copy holds a quarter of the pixels: 256 * 128 * 4 = 131072 bytes on top of the
        // texture's own.
        EXPECT_EQ(compositor->textureBytes(), wholeBytes + std::size_t{kWidth / 2} * (kHeight / 2) * 4);
        EXPECT_TRUE(sameImages(fromCopy, fromWhole));
        // So does a coloured draw.
        {
            ColorTransform faded;
            faded.alphaMultiplier = 0.6;
            // Large enough to push red past 255, so the two paths must also agree where the
            // channel saturates.
            faded.redMultiplier = 3;
            faded.blueOffset = 40;
            // A fresh texture has not been drawn yet, so its first draw gives the reference from
            // whole pixels while the other already has its copy. It must be gone before the byte
            // count is compared again below, hence the inner scope.
            const auto fresh = compositor->createTexture(stripes());
            const Image fadedWhole = drawnThrough(*compositor, *fresh, half, smoothing, faded);
            EXPECT_TRUE(sameImages(drawnThrough(*compositor, *texture, half, smoothing, faded), fadedWhole));
        }
        // Zoomed, the stripes show one pixel each: the whole texture is read, not the copy.
        const Image zoomed = drawnThrough(*compositor, *texture, {}, smoothing);
        EXPECT_NE(zoomed.at(10, 10), zoomed.at(11, 10));
        EXPECT_NE(zoomed.at(10, 10), zoomed.at(10, 11));

        // New pixels leave the copy behind with the old ones.
        compositor->updateTexture(*texture, Image(kWidth, kHeight, Rgba{0, 255, 0, 255}));
        EXPECT_EQ(compositor->textureBytes(), wholeBytes);
        // Frame pixel (20, 20) shows texture pixel ((20 - 4) / 0.5, (20 - 2) / 0.5) = (32, 36),
        // well inside. The first of these draws reads the new pixels, the second a new copy;
        // stripes here would mean a stale one.
        EXPECT_EQ(drawnThrough(*compositor, *texture, half, smoothing).at(20, 20), (Rgba{0, 255, 0, 255}));
        EXPECT_EQ(drawnThrough(*compositor, *texture, half, smoothing).at(20, 20), (Rgba{0, 255, 0, 255}));
    }
}

TEST(GlHalfSize, CopiesAreCountedApartAndGoWithTheirTexture)
{
    const auto compositor = makeGlCompositor();
    if (!compositor) {
        GTEST_SKIP() << "no GL ES 2 context on this machine";
    }
    const Matrix half{0.5, 0, 0, 0.5, 0, 0};
    const std::size_t before = compositor->textureBytes();
    auto texture = compositor->createTexture(stripes());
    const std::size_t held = compositor->textureBytes();
    const std::size_t copyBytes = std::size_t{kWidth / 2} * (kHeight / 2) * 4;
    // The second round starts from replaced pixels, which shows that an update resets the draw
    // count too: one draw must again make no copy.
    for (const char* pixels : {"first", "new"}) {
        drawnThrough(*compositor, *texture, half, Smoothing::Nearest);
        EXPECT_EQ(compositor->halfSizeBytes(), 0u) << pixels << " pixels, drawn once";
        drawnThrough(*compositor, *texture, half, Smoothing::Nearest);
        EXPECT_EQ(compositor->halfSizeBytes(), copyBytes) << pixels << " pixels, drawn twice";
        EXPECT_EQ(compositor->textureBytes() - compositor->halfSizeBytes(), held) << pixels << " pixels";
        compositor->updateTexture(*texture, Image(kWidth, kHeight, Rgba{0, 255, 0, 255}));
        EXPECT_EQ(compositor->halfSizeBytes(), 0u) << pixels << " pixels replaced";
    }
    // The loop ended with an update, so two draws are needed to have a copy for the reset to
    // release.
    drawnThrough(*compositor, *texture, half, Smoothing::Nearest);
    drawnThrough(*compositor, *texture, half, Smoothing::Nearest);
    texture.reset();
    EXPECT_EQ(compositor->halfSizeBytes(), 0u);
    EXPECT_EQ(compositor->textureBytes(), before);
}

}  // namespace
}  // namespace runtime
