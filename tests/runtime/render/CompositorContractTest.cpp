// What every compositor back end must do alike, run against each of them.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "runtime/render/Compositor.h"
#include "runtime/render/SoftwareCompositor.h"

#include "GlTestContext.h"

namespace runtime {
namespace {

// Checks one set of drawing rules against several compositors by running each test once per
// BackEnd parameter. The fixture makes a new compositor for a test, or skips it where none can be
// made. A test then draws through the frame helpers, which put its callback between beginFrame and
// endFrame, and reads the finished pixels afterwards. Tests that count bytes also depend on when
// textures are released and on frames passing after that.
constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};

// Holds a factory instead of a compositor, so that nothing is created until a test is set up, and
// so that a back end can answer null where it cannot run.
struct BackEnd {
    const char* name;
    std::function<std::unique_ptr<Compositor>()> make;
};

// GoogleTest finds this by argument lookup and prints the name with a failing parameter; otherwise
// it would print the raw bytes of the struct.
void PrintTo(const BackEnd& backEnd, std::ostream* out)
{
    *out << backEnd.name;
}

class CompositorContract : public testing::TestWithParam<BackEnd> {
protected:
    // Skipping in SetUp keeps the test body from running, so c() never dereferences a null
    // compositor there.
    void SetUp() override
    {
        compositor_ = GetParam().make();
        if (!compositor_) {
            GTEST_SKIP() << "no GL ES 2 context on this machine";
        }
    }

    Compositor& c() { return *compositor_; }

    /// A frame of `size` x `size` that draws only `damage`.
    void frame(int size, PixelRect damage, Rgba background, const std::function<void()>& draw)
    {
        c().beginFrame(size, size, damage, background);
        draw();
        c().endFrame();
    }

    void fullFrame(int size, Rgba background, const std::function<void()>& draw)
    {
        frame(size, {0, 0, size, size}, background, draw);
    }

    // GoogleTest builds a new fixture for each test, so no pixels or byte counts carry over.
    // Textures held by a test body's locals are released before this is destroyed.
    std::unique_ptr<Compositor> compositor_;
};

/// A 2x2 picture: red, green on top; blue, white below.
Image quartered()
{
    Image image(2, 2);
    image.at(0, 0) = kRed;
    image.at(1, 0) = kGreen;
    image.at(0, 1) = kBlue;
    image.at(1, 1) = kWhite;
    return image;
}

TEST_P(CompositorContract, NearestSamplingPlacesAndScalesPixelsExactly)
{
    const auto texture = c().createTexture(quartered());
    fullFrame(8, kBlack, [&] {
        c().drawTexture(*texture, {0, 0, 2, 2}, Matrix::translation(1, 2), {}, Smoothing::Nearest);
        // The matrix applies to the source rectangle at its own position, not moved to zero:
        // column 1 lands at 2 + 2 * 1 = 4 and ends before 6, while its rows run from 4 to 8.
        c().drawTexture(*texture, {1, 0, 1, 2}, Matrix::translation(2, 4) * Matrix::scaling(2, 2), {},
                        Smoothing::Nearest);
    });
    const Image pixels = c().readPixels();
    ASSERT_EQ(pixels.width(), 8);
    EXPECT_EQ(pixels.at(0, 0), kBlack);
    EXPECT_EQ(pixels.at(1, 2), kRed);
    EXPECT_EQ(pixels.at(2, 2), kGreen);
    EXPECT_EQ(pixels.at(1, 3), kBlue);
    EXPECT_EQ(pixels.at(2, 3), kWhite);
    EXPECT_EQ(pixels.at(3, 3), kBlack);
    // The right column alone, twice as large.
    EXPECT_EQ(pixels.at(4, 4), kGreen);
    EXPECT_EQ(pixels.at(5, 5), kGreen);
    EXPECT_EQ(pixels.at(5, 6), kWhite);
    EXPECT_EQ(pixels.at(6, 4), kBlack);
}

TEST_P(CompositorContract, LinearSamplingBlendsBetweenPixelCentres)
{
    Image ramp(2, 1);
    ramp.at(0, 0) = kBlack;
    ramp.at(1, 0) = kWhite;
    const auto texture = c().createTexture(ramp);
    fullFrame(8, kBlue, [&] { c().drawTexture(*texture, {0, 0, 2, 1}, Matrix::scaling(4, 8), {}, Smoothing::Linear); });
    const Image pixels = c().readPixels();
    // Pixel x samples the ramp at (x + 0.5) / 4 - 0.5 texels past the first centre: x = 2 gives
    // 0.125, or 32, and x = 3 gives 0.375, or 96. Before the first centre and after the last one
    // the edge colour holds.
    const int expected[8] = {0, 0, 32, 96, 159, 223, 255, 255};
    for (int x = 0; x < 8; ++x) {
        EXPECT_NEAR(pixels.at(x, 3).r, expected[x], 2) << x;
        EXPECT_EQ(pixels.at(x, 3).a, 255);
    }
}

TEST_P(CompositorContract, ColourTransformsWorkOnPlainColourAndBlendOver)
{
    const auto texture = c().createTexture(Image(1, 1, {100, 50, 0, 200}));  // plain 127, 63, 0
    ColorTransform tint;
    // Multipliers and offsets apply to colour with its alpha divided out, and the result is
    // premultiplied again with the new alpha. Blue becomes 102 * 100 / 255 = 40; added to the
    // stored bytes, the offset would give 102. Green, untouched by the tint, becomes 63.75 * 100 /
    // 255 = 25.
    tint.redMultiplier = 0.5;
    tint.blueOffset = 102;
    tint.alphaMultiplier = 0.5;
    fullFrame(4, kBlack, [&] {
        c().drawTexture(*texture, {0, 0, 1, 1}, Matrix::scaling(2, 2), tint, Smoothing::Nearest);
        c().drawTexture(*texture, {0, 0, 1, 1}, Matrix::translation(2, 2), {}, Smoothing::Nearest);
    });
    const Image pixels = c().readPixels();
    // alpha 100/255: red 63.7 and blue 102 plain, premultiplied, over black.
    const Rgba tinted = pixels.at(1, 1);
    EXPECT_NEAR(tinted.r, 25, 1);
    EXPECT_NEAR(tinted.g, 25, 1);
    EXPECT_NEAR(tinted.b, 40, 1);
    EXPECT_EQ(tinted.a, 255);
    // Without a transform the premultiplied bytes go over black as they are, and the alphas add up
    // to 255.
    EXPECT_EQ(pixels.at(2, 2), (Rgba{100, 50, 0, 255}));
}

TEST_P(CompositorContract, ClipsNestByIntersectionAndEndWithTheirPop)
{
    fullFrame(8, kBlack, [&] {
        c().pushClip({0, 0, 4, 8});
        // Meets the first clip in columns 2 and 3 of rows 0 to 3. Used alone it would let red
        // through at 4, 1, which is checked below.
        c().pushClip({2, 0, 6, 4});
        c().fillRect({0, 0, 8, 8}, {}, kRed);
        c().popClip();
        // Drawn after one pop, so the outer clip must be back: green reaches columns 0 to 3 and
        // stops before 4.
        c().fillRect({0, 6, 8, 2}, {}, kGreen);
        c().popClip();
        c().fillRect({7, 7, 1, 1}, {}, kBlue);
    });
    const Image pixels = c().readPixels();
    EXPECT_EQ(pixels.at(2, 0), kRed);
    EXPECT_EQ(pixels.at(3, 3), kRed);
    EXPECT_EQ(pixels.at(1, 1), kBlack);
    EXPECT_EQ(pixels.at(4, 1), kBlack);
    EXPECT_EQ(pixels.at(3, 4), kBlack);
    EXPECT_EQ(pixels.at(0, 7), kGreen);
    EXPECT_EQ(pixels.at(4, 7), kBlack);
    EXPECT_EQ(pixels.at(7, 7), kBlue);
}

TEST_P(CompositorContract, ADamagedFrameRedrawsOnlyItsDamageAndKeepsTheRest)
{
    // Red everywhere first, so that a pixel kept from this frame can be told from one cleared or
    // drawn by the next.
    fullFrame(8, kRed, [] {});
    // The damage spans columns 2 to 5 of rows 3 and 4. The fill takes its columns 2 and 3, which
    // leaves 4 and 5 in the background colour.
    frame(8, {2, 3, 4, 2}, kBlue, [&] { c().fillRect({0, 0, 4, 8}, {}, kGreen); });
    const Image pixels = c().readPixels();
    EXPECT_EQ(pixels.at(0, 0), kRed);
    EXPECT_EQ(pixels.at(1, 3), kRed);    // fill outside the damage
    EXPECT_EQ(pixels.at(2, 3), kGreen);  // fill inside it
    EXPECT_EQ(pixels.at(4, 4), kBlue);   // damage cleared to the background
    EXPECT_EQ(pixels.at(6, 4), kRed);
    EXPECT_EQ(pixels.at(2, 5), kRed);
}

TEST_P(CompositorContract, LayersAreUnclippedCapturesOfTheFrameAtItsOwnPixels)
{
    std::shared_ptr<Texture> layer;
    // The damage is a corner that does not touch the layer's area, so a layer clipped to it would
    // come out empty.
    frame(8, {0, 0, 2, 2}, kBlack, [&] {
        c().beginLayer({2, 2, 4, 4});
        // Four bytes for each of the layer's 16 pixels. The compositor is new, so the exact figure
        // also says that the frame's own pixels are not counted.
        EXPECT_EQ(c().textureBytes(), 4u * 4 * 4);
        c().fillRect({0, 0, 8, 8}, {}, kGreen);  // reaches beyond the damage, and beyond the layer
        // Clips inside a layer are given in frame coordinates too: 2, 2 is the layer's first
        // pixel, the one that turns red.
        c().pushClip({2, 2, 1, 1});
        c().fillRect({0, 0, 8, 8}, {}, kRed);
        c().popClip();
        layer = c().endLayer();
        c().fillRect({0, 0, 8, 8}, {}, kWhite);  // back in the frame: clipped to the damage
    });
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->width(), 4);
    fullFrame(8, kBlack, [&] {
        c().drawTexture(*layer, {0, 0, 4, 4}, Matrix::translation(2, 2), {}, Smoothing::Nearest);
    });
    const Image pixels = c().readPixels();
    EXPECT_EQ(pixels.at(1, 1), kBlack);
    EXPECT_EQ(pixels.at(2, 2), kRed);
    EXPECT_EQ(pixels.at(3, 2), kGreen);
    EXPECT_EQ(pixels.at(5, 5), kGreen);
    EXPECT_EQ(pixels.at(6, 6), kBlack);
}

TEST_P(CompositorContract, AKeptLayerDrawsAtLaterFramesWhatItCapturedAndIsCountedWhileItLives)
{
    const std::size_t before = c().textureBytes();
    std::shared_ptr<Texture> kept;
    fullFrame(4, kBlack, [&] {
        c().beginLayer({1, 1, 2, 2});
        c().fillRect({0, 0, 4, 4}, {}, kRed);
        // Frame pixel 2, 2 is pixel 1, 1 of a layer that starts at 1, 1. Drawn at 2, 0 in the next
        // frame, it must show at 3, 1.
        c().fillRect({2, 2, 1, 1}, {}, kGreen);
        kept = c().endKeptLayer();
    });
    ASSERT_EQ(kept->width(), 2);
    ASSERT_EQ(kept->height(), 2);
    // A lower bound, as a back end may hold more than the 16 bytes of this 2x2 layer for its own
    // reuse.
    EXPECT_GE(c().textureBytes(), before + 16);
    fullFrame(4, kBlue, [&] {
        c().drawTexture(*kept, {0, 0, 2, 2}, Matrix::translation(2, 0), {}, Smoothing::Nearest);
    });
    const Image pixels = c().readPixels();
    EXPECT_EQ(pixels.at(0, 0), kBlue);
    EXPECT_EQ(pixels.at(2, 0), kRed);
    EXPECT_EQ(pixels.at(2, 1), kRed);
    EXPECT_EQ(pixels.at(3, 1), kGreen);
    // Lets go of the last reference. The empty frames after it give a back end that keeps free
    // targets the time to drop them, so the count can return to where it began.
    kept.reset();
    fullFrame(4, kBlack, [] {});
    fullFrame(4, kBlack, [] {});
    EXPECT_EQ(c().textureBytes(), before);
}

TEST_P(CompositorContract, MaskedDrawsKeepContentWhereTheMaskIs)
{
    std::shared_ptr<Texture> content;
    std::shared_ptr<Texture> mask;
    fullFrame(4, kBlack, [&] {
        c().beginLayer({0, 0, 4, 4});
        c().fillRect({0, 0, 4, 4}, {}, kWhite);
        content = c().endLayer();
        c().beginLayer({0, 0, 4, 4});
        // Blue on purpose: the mask's colour must leave no trace, so the white content stays white
        // under it. Column 2 has alpha 128 and gives a grey of 128 over black; column 3 was never
        // drawn and hides the content.
        c().fillRect({0, 0, 2, 4}, {}, kBlue);
        c().fillRect({2, 0, 1, 4}, {}, {0, 0, 0, 128});
        mask = c().endLayer();
        c().drawMasked(*content, *mask, {0, 0, 4, 4});
    });
    const Image pixels = c().readPixels();
    EXPECT_EQ(pixels.at(1, 1), kWhite);
    EXPECT_NEAR(pixels.at(2, 1).r, 128, 1);
    EXPECT_EQ(pixels.at(3, 1), kBlack);
}

TEST_P(CompositorContract, TextureBytesCountWhatIsAliveAndUpdatesResize)
{
    const std::size_t before = c().textureBytes();
    auto texture = c().createTexture(Image(10, 5));
    EXPECT_EQ(c().textureBytes(), before + 200);
    // The new 2x2 picture takes the place of the old pixels, so the count falls from 200 to 16
    // bytes instead of growing, and the texture object stays the same.
    c().updateTexture(*texture, quartered());
    EXPECT_EQ(texture->width(), 2);
    EXPECT_EQ(c().textureBytes(), before + 16);
    Point origin;
    // Filters also work outside a frame. A blur of 4 in one pass reaches 2 pixels on each side, so
    // the width goes from 2 to 6 and the old corner lies at 2, 2.
    auto blurred = c().applyFilters(*texture, {BlurFilter{4, 4, 1}}, 1.0, origin);
    EXPECT_EQ(origin, (Point{2, 2}));
    EXPECT_EQ(blurred->width(), 6);
    texture.reset();
    blurred.reset();
    // Layers kept for reuse go after a whole frame that did not use them.
    fullFrame(4, kBlack, [] {});
    fullFrame(4, kBlack, [] {});
    EXPECT_EQ(c().textureBytes(), before);
}

TEST_P(CompositorContract, UpdatedTexturesDrawTheirNewPixels)
{
    auto texture = c().createTexture(Image(1, 1, kRed));
    // The red pixels are used in a frame before they change, so a back end that went on drawing
    // from an old upload would fail the check.
    fullFrame(2, kBlack, [&] { c().drawTexture(*texture, {0, 0, 1, 1}, {}, {}, Smoothing::Nearest); });
    c().updateTexture(*texture, Image(1, 1, kGreen));
    fullFrame(2, kBlack, [&] { c().drawTexture(*texture, {0, 0, 1, 1}, {}, {}, Smoothing::Nearest); });
    EXPECT_EQ(c().readPixels().at(0, 0), kGreen);
}

// Draws may be sent to the back end later than they are asked for; they must still land in order, each with the
// pixels its texture had when it was asked for.
TEST_P(CompositorContract, DrawsLandInOrderWithThePixelsTheirTexturesHadThen)
{
    const auto texture = c().createTexture(quartered());
    auto passing = c().createTexture(Image(1, 1, kBlue));
    fullFrame(4, kBlack, [&] {
        c().drawTexture(*texture, {0, 0, 1, 1}, Matrix::scaling(4, 4), {}, Smoothing::Nearest);  // red, all of it
        c().drawTexture(*passing, {0, 0, 1, 1}, Matrix::translation(3, 3), {}, Smoothing::Nearest);
        // Drops the texture while its draw may still be waiting; the blue pixel at 3, 3 must
        // appear all the same.
        passing.reset();
        // Green over the top right quarter, drawn with the texture just before its pixels change.
        c().drawTexture(*texture, {1, 0, 1, 1}, Matrix::scaling(2, 2), {}, Smoothing::Nearest);
        // The two earlier draws from this texture must keep their red and green. The draw after it
        // takes the new white, and lies over the green at 3, 0 because it comes later.
        c().updateTexture(*texture, Image(2, 2, kWhite));
        c().drawTexture(*texture, {0, 0, 1, 1}, Matrix::translation(3, 0), {}, Smoothing::Nearest);
    });
    const Image pixels = c().readPixels();
    EXPECT_EQ(pixels.at(0, 0), kRed);
    EXPECT_EQ(pixels.at(1, 3), kRed);
    EXPECT_EQ(pixels.at(2, 3), kRed);
    EXPECT_EQ(pixels.at(2, 1), kGreen);
    EXPECT_EQ(pixels.at(3, 1), kGreen);
    EXPECT_EQ(pixels.at(3, 3), kBlue);
    EXPECT_EQ(pixels.at(3, 0), kWhite);
}

TEST_P(CompositorContract, NothingToDrawIntoDrawsNothingAndBreaksNothing)
{
    // A minimised window makes a frame of no pixels.
    fullFrame(0, kBlack, [&] { c().fillRect({0, 0, 4, 4}, {}, kRed); });
    EXPECT_TRUE(c().readPixels().empty());

    std::shared_ptr<Texture> empty;
    fullFrame(4, kBlack, [&] {
        // A layer with a width of zero. Ending it must still give a texture object, since its size
        // is read and it is passed on to the filters and to the masked draw.
        c().beginLayer({2, 2, 0, 3});
        c().fillRect({0, 0, 4, 4}, {}, kRed);
        empty = c().endLayer();
        Point origin;
        const auto filtered = c().applyFilters(*empty, {BlurFilter{}}, 1.0, origin);
        c().drawTexture(*filtered, {0, 0, 1, 1}, {}, {}, Smoothing::Linear);
        // A mask without pixels covers nothing, so the whole area stays as it was.
        c().drawMasked(*empty, *empty, {0, 0, 4, 4});
    });
    EXPECT_EQ(empty->width(), 0);
    const Image pixels = c().readPixels();
    EXPECT_EQ(pixels.at(0, 0), kBlack);
    EXPECT_EQ(pixels.at(2, 2), kBlack);
}

// The last argument names each run after its back end, so a failure reads as Software or Gl and
// not as an index. GoogleTest needs these names to be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(BackEnds, CompositorContract,
                         testing::Values(BackEnd{"Software", [] { return std::make_unique<SoftwareCompositor>(); }},
                                         BackEnd{"Gl", [] { return makeGlCompositor(); }}),
                         [](const testing::TestParamInfo<BackEnd>& param) { return param.param.name; });

}  // namespace
}  // namespace runtime
