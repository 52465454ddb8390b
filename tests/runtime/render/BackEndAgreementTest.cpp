// The GL back end against the software one on a scene that uses everything the compositor can do.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "runtime/render/SoftwareCompositor.h"

#include "GlTestContext.h"

namespace runtime {
namespace {

// Plays the same frames through a GL compositor and a software one and compares the images they
// read back. A Scene makes its textures with one compositor and turns a step and a damage
// rectangle into a fixed run of calls, so two Scenes given the same arguments ask for the same
// picture. The first frame covers the whole side and the later ones redraw a part, so pixels
// outside the damage come from earlier frames. The order of the frames therefore matters, and both
// images are compared after each of them.
constexpr int kSide = 128;
// Pixels may differ this much between CPUs and drivers, and between the two back ends.
constexpr int kTolerance = 10;

/// A picture at twice the density it is shown at: a soft-edged disc over a diagonal gradient, with a
/// transparent border.
Image picture(int side, std::uint32_t seed)
{
    Image image(side, side);
    const double centre = side / 2.0;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Measured from the pixel's centre, and scaled so that 1 is the distance from the
            // middle of the picture to the middle of a side.
            const double distance = std::hypot(x + 0.5 - centre, y + 0.5 - centre) / centre;
            // Full alpha up to a distance of about 0.73, then a ramp that reaches zero at 0.9; at
            // 0.8 it gives 0.6.
            const double alpha = std::clamp((0.9 - distance) * 6, 0.0, 1.0);
            // Colours are stored premultiplied: v stays below 1, so no channel can exceed the
            // alpha written beside it.
            const auto channel = [&](double v) { return static_cast<std::uint8_t>(std::lround(v * alpha * 255)); };
            // A sawtooth that runs seven times across the width, shifted by the seed: with side 64
            // and seed 1 it starts at 40/64.
            const double r = static_cast<double>((x * 7 + seed * 40) % side) / side;
            const double g = static_cast<double>(y) / side;
            image.at(x, y) = {channel(r), channel(g), channel(0.6),
                              static_cast<std::uint8_t>(std::lround(alpha * 255))};
        }
    }
    return image;
}

// Holds textures made by the compositor it draws with, so each compositor needs a Scene of its own
// and must outlive it.
class Scene {
public:
    explicit Scene(Compositor& c)
        : c_(c), disc_(c.createTexture(picture(64, 1))), other_(c.createTexture(picture(48, 3))),
          tiny_(c.createTexture(picture(6, 2)))
    {
    }

    /// Draws the whole scene as it is at `step`, within `damage`.
    void frame(int step, PixelRect damage)
    {
        c_.beginFrame(kSide, kSide, damage, {30, 40, 50, 255});
        const double half = 0.5;  // pictures are at twice the density
        c_.drawTexture(*disc_, {0, 0, 64, 64}, Matrix::translation(4, 4) * Matrix::scaling(half, half), {},
                       Smoothing::Linear);
        // The tint's amount goes 0.3, 0.5, 0.7 over steps 0 to 2, and the angle below goes 30, 40,
        // 50, so a stale pixel differs from a fresh one.
        ColorTransform tint = ColorTransform::tint(0xFF8800, 0.3 + 0.2 * step);
        tint.alphaMultiplier = 0.8;
        c_.drawTexture(*other_, {0, 0, 48, 48}, Matrix::compose(70, 2, half, half, 30.0 + 10 * step), tint,
                       Smoothing::Linear);
        c_.drawTexture(*tiny_, {0, 0, 6, 6}, Matrix::translation(40, 4) * Matrix::scaling(3, 3), {},
                       Smoothing::Nearest);

        // The clip stands while the layers below are captured and drawn back, and it should cut
        // only the drawing back. The blur of 6 in two passes reaches 6 pixels past its area, to
        // rows 34 to 86, of which rows 40 to 84 may show.
        c_.pushClip({0, 40, 128, 44});
        filtered({4, 40, 40, 40}, {BlurFilter{6, 6, 2}}, step);
        GlowFilter glow;
        glow.color = 0x33FF66;
        glow.strength = 2;
        filtered({46, 44, 36, 36}, {glow}, step);
        c_.popClip();

        DropShadowFilter shadow;
        shadow.alpha = 0.7;
        shadow.distance = 4 + step;
        GlowFilter inner;
        inner.inner = true;
        inner.color = 0xFFFF00;
        ColorMatrixFilter sepia;
        // Four rows of five: the weights of red, green, blue and alpha, then an offset. The red
        // row sums to 1.35, so bright pixels overflow and both back ends must limit them alike;
        // the last row keeps alpha.
        const double rows[20] = {0.39, 0.77, 0.19, 0, 0, 0.35, 0.69, 0.17, 0, 0, 0.27, 0.53, 0.13, 0, 0, 0, 0, 0, 1, 0};
        std::copy(std::begin(rows), std::end(rows), sepia.m);
        filtered({88, 44, 34, 34}, {shadow, inner, sepia}, step);

        masked({8, 88, 56, 36}, step);
        c_.endFrame();
    }

private:
    /// The disc drawn into a layer over `area`, filtered, and drawn back where the filters put it.
    void filtered(PixelRect area, const FilterList& filters, int step)
    {
        c_.beginLayer(area);
        // Layers are drawn into in frame coordinates, so the disc is placed by the area's own
        // corner, moved right by one pixel a step.
        c_.drawTexture(*disc_, {0, 0, 64, 64},
                       Matrix::translation(area.x + step, area.y) *
                           Matrix::scaling(area.width / 64.0, area.height / 64.0),
                       {}, Smoothing::Linear);
        const auto layer = c_.endLayer();
        // Filled in by applyFilters with the place of the layer's top-left corner inside the
        // result, which grows by the filters' margins. For the area at 4, 40 and a margin of 6,
        // the result is drawn from -2, 34.
        Point origin;
        const auto result = c_.applyFilters(*layer, filters, 1.0, origin);
        // One texel falls on one pixel here, so nearest sampling copies the result without
        // softening it a second time.
        c_.drawTexture(*result, {0, 0, 1.0 * result->width(), 1.0 * result->height()},
                       Matrix::translation(area.x - origin.x, area.y - origin.y), {}, Smoothing::Nearest);
    }

    void masked(PixelRect area, int step)
    {
        // Content and mask are captured over the same area, so they have the same size and line up
        // pixel for pixel in drawMasked.
        c_.beginLayer(area);
        c_.drawTexture(*other_, {0, 0, 48, 48},
                       Matrix::translation(area.x, area.y) * Matrix::scaling(area.width / 48.0, area.height / 48.0), {},
                       Smoothing::Linear);
        c_.fillRect({0, 0, 20, 36}, Matrix::translation(area.x + 30, area.y), {0, 0, 120, 160});
        const auto content = c_.endLayer();
        c_.beginLayer(area);
        // The bar is centred on its own origin, so it turns about its middle, which is put at the
        // middle of the 56 by 36 layer.
        c_.fillRect({-20, -6, 40, 12}, Matrix::compose(area.x + 28, area.y + 18, 1, 1, 20.0 * step + 15),
                    {0, 0, 0, 255});
        // Only the alpha of a mask counts: this strip lets through 100/255 of the content, about
        // 39 percent, where the bar does not cover it.
        c_.fillRect({0, 0, 10, 36}, Matrix::translation(area.x, area.y), {0, 0, 0, 100});
        const auto mask = c_.endLayer();
        c_.drawMasked(*content, *mask, area);
    }

    Compositor& c_;
    std::shared_ptr<Texture> disc_;
    std::shared_ptr<Texture> other_;
    std::shared_ptr<Texture> tiny_;
};

void expectAgree(const Image& gl, const Image& software, const char* when)
{
    // A failed ASSERT leaves this helper, not the test that called it; it keeps the loops from
    // reading past the smaller image.
    ASSERT_EQ(gl.width(), software.width());
    ASSERT_EQ(gl.height(), software.height());
    int worst = 0;
    int worstX = 0;
    int worstY = 0;
    int differing = 0;
    for (int y = 0; y < gl.height(); ++y) {
        for (int x = 0; x < gl.width(); ++x) {
            const Rgba a = gl.at(x, y);
            const Rgba b = software.at(x, y);
            // The bytes are promoted to int before the subtraction, so it cannot wrap. The largest
            // difference of the four channels stands for the pixel: 10 still passes, 11 fails.
            const int d =
                std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
            differing += d > kTolerance ? 1 : 0;
            if (d > worst) {
                worst = d;
                worstX = x;
                worstY = y;
            }
        }
    }
    EXPECT_LE(worst, kTolerance) << when << ": " << differing << " pixels differ, the most at " << worstX << ","
                                 << worstY;
}

TEST(BackEndAgreement, GlDrawsTheSceneAsTheSoftwareCompositorDoesFrameAfterFrame)
{
    const auto gl = makeGlCompositor();
    if (!gl) {
        GTEST_SKIP() << "no GL ES 2 context on this machine";
    }
    SoftwareCompositor software;
    Scene onGl(*gl);
    Scene onSoftware(software);
    // Where the step changes along with a partial damage, the image becomes a mix: after the
    // second frame the columns left of 60 still show step 0. Both back ends must keep the same
    // mix.
    const struct {
        int step;
        PixelRect damage;
    } frames[] = {
        {0, {0, 0, kSide, kSide}}, {1, {60, 0, 68, 48}},  // the turning picture
        {1, {80, 36, 48, 50}},                            // the shadow, which reaches beyond its layer
        {2, {0, 84, 70, 44}},                             // the mask
        {2, {20, 20, 80, 80}},                            // across everything, through the middle of filtered layers
    };
    for (const auto& f : frames) {
        onGl.frame(f.step, f.damage);
        onSoftware.frame(f.step, f.damage);
        expectAgree(gl->readPixels(), software.readPixels(),
                    ("frame of step " + std::to_string(f.step) + " damaged at " + std::to_string(f.damage.x) + "," +
                     std::to_string(f.damage.y))
                        .c_str());
    }
}

}  // namespace
}  // namespace runtime
