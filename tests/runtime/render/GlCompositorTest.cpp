// What only the GL back end does: showing frames through the platform's hook, reusing its render targets, and
// reading part of an image in place.

#include "runtime/render/GlCompositor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "GlTestContext.h"

namespace runtime {
namespace {

// Runs the GL compositor on a real context and checks what reaches the window, what memory it
// holds and what its textures contain. The window tests build a compositor around their own
// presenter and read the default framebuffer directly. The memory tests compare textureBytes and
// pooledBytes from frame to frame. The texture tests draw the same pixels twice, uploaded in place
// and from a CPU copy, and expect equal frames. Where no context can be made, each test skips
// before it touches GL.
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};

TEST(GlCompositor, PresentsEachFrameUprightOnTheDefaultFramebuffer)
{
    // Called just to learn whether a context can be made; the compositor under test is built
    // below, with a presenter that the test can watch.
    if (!makeGlCompositor()) {
        GTEST_SKIP() << "no GL ES 2 context on this machine";
    }
    // The tests' window is 16 pixels square.
    constexpr int kSide = 16;
    int presented = 0;
    // The second callback, which shows a part of the window, is left empty, so the frame must be
    // shown through the first one.
    GlCompositor compositor(FramePresenter{[&] { ++presented; }, {}});
    compositor.beginFrame(kSide, kSide, {0, 0, kSide, kSide}, kBlue);
    // Rows count from the top here, so red belongs in rows 0 to 3. A frame shown upside down would
    // swap the two colours read below.
    compositor.fillRect({0, 0, kSide, kSide / 4.0}, {}, kRed);  // the top rows
    compositor.endFrame();
    EXPECT_EQ(presented, 1);

    // Binds the window's own framebuffer, so that the reads see what was shown and not what the
    // compositor keeps for itself.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Rgba bottom;
    Rgba top;
    // One RGBA pixel is four bytes, written straight over an Rgba; this relies on its channels
    // lying in that order without gaps.
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &bottom);  // GL counts rows from the bottom
    glReadPixels(0, kSide - 1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &top);
    EXPECT_EQ(top, kRed);
    EXPECT_EQ(bottom, kBlue);
    EXPECT_EQ(compositor.readPixels().at(0, 0), kRed);
}

TEST(GlCompositor, ShowsOnlyTheDamageWhereTheWindowCanShowAPart)
{
    if (!makeGlCompositor()) {
        GTEST_SKIP() << "no GL ES 2 context on this machine";
    }
    constexpr int kSide = 16;
    // Collects the areas in the order they are shown, so the final comparison also proves that
    // there was one call for each frame.
    std::vector<PixelRect> shown;
    GlCompositor compositor(FramePresenter{[] { ADD_FAILURE() << "a window that shows parts is never swapped"; },
                                           [&](PixelRect area, PixelRect frame) {
                                               EXPECT_EQ(frame, (PixelRect{0, 0, kSide, kSide}));
                                               shown.push_back(area);
                                           }});
    compositor.beginFrame(kSide, kSide, {0, 0, kSide, kSide}, kBlue);
    compositor.endFrame();
    // What the window holds outside the next frame's damage must stay as it is.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // A scissor still set would limit glClear, and the window has to turn green all over for the
    // later check.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // Its damage is the top-left 4x4 corner. Red has to replace the green there and nowhere else.
    compositor.beginFrame(kSide, kSide, {0, 0, 4, 4}, kRed);
    compositor.endFrame();
    EXPECT_EQ(shown, (std::vector<PixelRect>{{0, 0, kSide, kSide}, {0, 0, 4, 4}}));

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Rgba damaged;
    Rgba beside;
    glReadPixels(0, kSide - 1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &damaged);  // the top-left corner
    // Column 4 is the first one beside the damage, and row 15 from the bottom is the top row, so
    // this catches a copy that is one pixel too wide.
    glReadPixels(4, kSide - 1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &beside);
    EXPECT_EQ(damaged, kRed);
    EXPECT_EQ(beside, (Rgba{0, 255, 0, 255}));
}

TEST(GlCompositor, FramesThatFilterAlikeReuseTheirRenderTargets)
{
    const auto compositor = makeGlCompositor();
    if (!compositor) {
        GTEST_SKIP() << "no GL ES 2 context on this machine";
    }
    const auto picture = compositor->createTexture(Image(20, 20, kRed));
    std::size_t afterSecond = 0;
    for (int frame = 0; frame < 6; ++frame) {
        compositor->beginFrame(64, 64, {0, 0, 64, 64}, kBlue);
        compositor->beginLayer({10, 10, 20, 20});
        compositor->drawTexture(*picture, {0, 0, 20, 20}, Matrix::translation(10, 10), {}, Smoothing::Linear);
        const auto layer = compositor->endLayer();
        Point origin;
        // The two blur passes reach 4 pixels and the glow 3 more, so the 20 pixel layer grows to
        // 34 and its corner lies at 7, 7 in the result.
        const auto blurred = compositor->applyFilters(*layer, {BlurFilter{4, 4, 2}, GlowFilter{}}, 1.0, origin);
        compositor->drawTexture(*blurred, {0, 0, 1.0 * blurred->width(), 1.0 * blurred->height()},
                                Matrix::translation(10 - origin.x, 10 - origin.y), {}, Smoothing::Nearest);
        compositor->endFrame();
        // The first frame makes the targets and the second can already reuse them, so the total is
        // noted here. Growth in the four frames after it would show in the comparison at the end.
        if (frame == 1) {
            afterSecond = compositor->textureBytes();
        }
    }
    // By now the last frame's layer and result have been released, while the noted figure was
    // taken with both still held. They are equal because a target given back to the pool still
    // counts.
    EXPECT_EQ(compositor->textureBytes(), afterSecond);
    EXPECT_GT(afterSecond, 20u * 20 * 4);  // the picture, with the layer and the filtered result still held
}

TEST(GlCompositor, CountsTheFreeRenderTargetsItKeepsApartUntilADrawnFrameGoesByWithoutThem)
{
    const auto compositor = makeGlCompositor();
    if (!compositor) {
        GTEST_SKIP() << "no GL ES 2 context on this machine";
    }
    const auto picture = compositor->createTexture(Image(20, 20, kRed));
    const std::size_t pictureBytes = std::size_t{20} * 20 * 4;
    // With layered set, the layer and its blurred copy go out of scope before endFrame, so they
    // return to the pool while the frame is still open.
    const auto frame = [&](bool layered) {
        compositor->beginFrame(64, 64, {0, 0, 64, 64}, kBlue);
        if (layered) {
            compositor->beginLayer({10, 10, 20, 20});
        }
        compositor->drawTexture(*picture, {0, 0, 20, 20}, Matrix::translation(10, 10), {}, Smoothing::Linear);
        if (layered) {
            const auto layer = compositor->endLayer();
            Point origin;
            const auto blurred = compositor->applyFilters(*layer, {BlurFilter{4, 4, 2}}, 1.0, origin);
            compositor->drawTexture(*blurred, {0, 0, 1.0 * blurred->width(), 1.0 * blurred->height()},
                                    Matrix::translation(10 - origin.x, 10 - origin.y), {}, Smoothing::Nearest);
        }
        compositor->endFrame();
    };

    frame(true);
    // The layer and its blurred copy went back to the pool within the frame: held by nothing, kept for reuse.
    EXPECT_GE(compositor->pooledBytes(), 2 * pictureBytes);
    // Without the pooled bytes the count is what is really held: the picture's 20 * 20 * 4 = 1600
    // bytes.
    EXPECT_EQ(compositor->textureBytes() - compositor->pooledBytes(), pictureBytes);
    // One frame that draws without layers is enough to empty the pool. The picture is still held,
    // so its bytes remain.
    frame(false);
    EXPECT_EQ(compositor->pooledBytes(), 0u);
    EXPECT_EQ(compositor->textureBytes(), pictureBytes);
}

// Wholly opaque drawing skips blending; what is partly see-through, or made so, must still show what lies under it.
TEST(GlCompositor, BlendsAllButWhatIsWhollyOpaque)
{
    const auto compositor = makeGlCompositor();
    if (!compositor) {
        GTEST_SKIP() << "no GL ES 2 context on this machine";
    }
    // Premultiplied: full green at an alpha of 128.
    const Rgba halfGreen{0, 128, 0, 128};
    const auto picture = compositor->createTexture(Image(4, 4, kRed));
    // Each call starts from a blue frame, so the blue left in the result tells how much of the
    // background shows through.
    const auto drawn = [&](const ColorTransform& color, std::optional<Rgba> fill) {
        compositor->beginFrame(4, 4, {0, 0, 4, 4}, kBlue);
        if (fill) {
            compositor->fillRect({0, 0, 4, 4}, {}, *fill);
        } else {
            compositor->drawTexture(*picture, {0, 0, 4, 4}, {}, color, Smoothing::Linear);
        }
        compositor->endFrame();
        return compositor->readPixels().at(1, 1);
    };
    ColorTransform half;
    half.alphaMultiplier = 0.5;
    EXPECT_EQ(drawn({}, std::nullopt), kRed);
    EXPECT_NEAR(drawn(half, std::nullopt).b, 128, 1);
    EXPECT_EQ(drawn({}, kRed), kRed);
    // Blending keeps 255 - 128 = 127 of the blue; with blending skipped there would be none.
    EXPECT_NEAR(drawn({}, halfGreen).b, 127, 1);
    // The same texture given see-through pixels is blended again.
    compositor->updateTexture(*picture, Image(4, 4, halfGreen));
    // Whether the texture is opaque must be worked out again on update. A remembered answer from
    // the red picture would hide the blue.
    EXPECT_NEAR(drawn({}, std::nullopt).b, 127, 1);
}

/// A picture whose every pixel differs from its neighbours, some of them see-through.
Image speckled(int width, int height)
{
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto alpha = static_cast<std::uint8_t>((x + y) % 3 == 0 ? 255 : 120);
            // The remainder keeps the level below alpha, and green takes the rest, so the colours
            // stay valid premultiplied values: at 1, 0 alpha is 120, red 7 and green 113.
            const auto level = static_cast<std::uint8_t>((x * 7 + y * 13) % alpha);
            image.at(x, y) = Rgba{level, static_cast<std::uint8_t>(alpha - level), 0, alpha};
        }
    }
    return image;
}

Image drawnAlone(Compositor& compositor, const Texture& texture)
{
    // Large enough for the biggest pictures drawn here, 40x24 and 24x40 placed at 1, 2, so none is
    // cut off. The blue background shows through see-through pixels, which brings alpha into the
    // comparison.
    constexpr int kFrame = 48;
    compositor.beginFrame(kFrame, kFrame, {0, 0, kFrame, kFrame}, kBlue);
    compositor.drawTexture(texture, {0, 0, 1.0 * texture.width(), 1.0 * texture.height()}, Matrix::translation(1, 2),
                           {}, Smoothing::Nearest);
    compositor.endFrame();
    return compositor.readPixels();
}

TEST(GlCompositor, ATextureOfPartOfAnImageHoldsWhatACopyOfThatPartWould)
{
    const auto compositor = makeGlCompositor();
    if (!compositor) {
        GTEST_SKIP() << "no GL ES 2 context on this machine";
    }
    const Image image = speckled(40, 24);
    Image opaque = image;
    for (Rgba& pixel : opaque.pixels()) {
        // Raising alpha alone keeps the pixels valid, as no colour was above the old alpha.
        pixel.a = 255;
    }
    // A part inside, the whole, a last pixel, and parts of an opaque image, which are drawn without blending.
    const std::vector<std::pair<const Image*, PixelRect>> parts{
        {&image, {5, 3, 20, 11}}, {&image, {0, 0, 40, 24}}, {&image, {39, 23, 1, 1}}, {&opaque, {7, 0, 33, 24}}};
    for (const auto& [source, area] : parts) {
        const auto fromCopy = compositor->createTexture(source->copy(area));
        const Image expected = drawnAlone(*compositor, *fromCopy);
        // Taken while the copied texture is alive, so the difference measured below belongs to the
        // in-place one alone.
        const std::size_t before = compositor->textureBytes();
        // The rows of a part do not follow one another in memory: for a part 20 wide in an image
        // 40 wide, each row starts 40 pixels after the last one. Bytes are still counted for the
        // part alone.
        const auto inPlace = compositor->createPartTexture(*source, area);
        EXPECT_EQ(inPlace->width(), area.width);
        EXPECT_EQ(inPlace->height(), area.height);
        EXPECT_EQ(compositor->textureBytes(), before + std::size_t{4} * area.width * area.height);
        const Image drawn = drawnAlone(*compositor, *inPlace);
        // Both frames are 48x48, so the ranges have equal length, as this form of std::equal
        // requires.
        EXPECT_TRUE(std::equal(drawn.pixels().begin(), drawn.pixels().end(), expected.pixels().begin()))
            << area.x << "," << area.y << " " << area.width << "x" << area.height;
    }
    // What is drawn next reads whole images as before, of any width.
    const Image narrower = speckled(24, 40);
    const auto whole = compositor->createTexture(narrower);
    const auto copied = compositor->createTexture(narrower.copy({0, 0, 24, 40}));
    const Image drawn = drawnAlone(*compositor, *whole);
    const Image expected = drawnAlone(*compositor, *copied);
    EXPECT_TRUE(std::equal(drawn.pixels().begin(), drawn.pixels().end(), expected.pixels().begin()));
}

TEST(GlCompositor, ATextureAssembledOfPartsHoldsWhatOneAssembledOnTheCpuWould)
{
    const auto compositor = makeGlCompositor();
    if (!compositor) {
        GTEST_SKIP() << "no GL ES 2 context on this machine";
    }
    // Each part below is a source rectangle followed by where its corner goes. The first two fill
    // rows 0 to 10, the third row 11 and the fourth rows 12 to 19. The last one overwrites column
    // 29 of the fourth, so the order of the parts shows in the result.
    const Image image = speckled(40, 24);
    // Parts that cover all of a 30x20 texture: blocks, the last row, and a column over another part.
    const std::vector<ImagePart> parts{{{5, 3, 20, 11}, 0, 0},
                                       {{30, 13, 10, 11}, 20, 0},
                                       {{0, 23, 30, 1}, 0, 11},
                                       {{10, 0, 30, 8}, 0, 12},
                                       {{39, 5, 1, 8}, 29, 12}};
    // The qualified name bypasses the GL back end's own override and runs the base class's
    // version, which gives the reference to compare with.
    const auto onCpu = compositor->Compositor::createAssembledTexture(image, 30, 20, parts);
    const std::size_t before = compositor->textureBytes();
    const auto assembled = compositor->createAssembledTexture(image, 30, 20, parts);
    EXPECT_EQ(assembled->width(), 30);
    EXPECT_EQ(assembled->height(), 20);
    // Counts 30 * 20 * 4 = 2400 bytes: overlapping parts are not counted twice, and nothing else
    // may stay allocated.
    EXPECT_EQ(compositor->textureBytes(), before + std::size_t{30} * 20 * 4);
    const Image drawn = drawnAlone(*compositor, *assembled);
    const Image expected = drawnAlone(*compositor, *onCpu);
    EXPECT_TRUE(std::equal(drawn.pixels().begin(), drawn.pixels().end(), expected.pixels().begin()));
    // What is made next reads whole images as before.
    const Image narrower = speckled(24, 40);
    const Image next = drawnAlone(*compositor, *compositor->createTexture(narrower));
    const Image nextExpected = drawnAlone(*compositor, *compositor->createTexture(narrower.copy({0, 0, 24, 40})));
    EXPECT_TRUE(std::equal(next.pixels().begin(), next.pixels().end(), nextExpected.pixels().begin()));
}

}  // namespace
}  // namespace runtime
