/*
 * Turns filter settings in stage units into plans in target pixels, and holds the per-pixel
 * formulas that go with them. Blur widths become box kernels and then an ordered list of passes;
 * glows and drop shadows share one plan, which differs only in offset, colour and composite mode.
 * Colours are premultiplied throughout, except inside the colour matrix, which needs plain ones.
 */
#include "runtime/render/FilterMath.h"

#include <algorithm>
#include <cmath>

namespace runtime {
namespace {

// Rounding outwards must not turn an exact whole margin into one more pixel.
constexpr double kWholeTolerance = 1e-9;

int ceilPixels(double units, double pixelScale)
{
    // A margin of 3.0000000001 pixels gives 3, while 3.2 gives 4. Zero stays zero, since the
    // ceiling of a tiny negative number is zero.
    return static_cast<int>(std::ceil(std::max(0.0, units * pixelScale) - kWholeTolerance));
}

// For example, 0xFF8000 at alpha 0.5 becomes about (0.5, 0.25, 0, 0.5).
Color4 premultipliedColor(std::uint32_t rgb, double alpha)
{
    const float a = static_cast<float>(std::clamp(alpha, 0.0, 1.0));
    const auto channel = [&](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255.0f * a; };
    return {channel(16), channel(8), channel(0), a};
}

ShadowComposite compositeOf(bool inner, bool knockout, bool hideObject)
{
    if (inner) {
        // Within the object, knocking it out and hiding it come to the same thing. For an outer
        // shade the two differ, and knockout wins when both are set.
        return knockout || hideObject ? ShadowComposite::InsideAlone : ShadowComposite::Inside;
    }
    if (knockout) {
        return ShadowComposite::Knockout;
    }
    return hideObject ? ShadowComposite::Alone : ShadowComposite::Behind;
}

}  // namespace

BoxKernel BoxKernel::ofWidth(double pixels)
{
    // Written as a negation so that NaN, too, gives the identity kernel.
    if (!(pixels > 1)) {
        return {};
    }
    double width = pixels;
    // The taps that the box touches at all: those whose centres lie less than half a pixel beyond its end.
    int radius = static_cast<int>(std::ceil((width + 1) / 2)) - 1;
    if (radius > kMaxBlurRadius) {
        radius = kMaxBlurRadius;
        width = 2.0 * kMaxBlurRadius + 1;
    }
    // The weights add up to 1, so blurring keeps the overall brightness. Width 4 gives radius 2
    // and an edge share of 0.5: three taps of 0.25 and two of 0.125. At the radius limit the width
    // is 129 and the edge share 1, so all taps weigh the same.
    const double edgeShare = (width + 1) / 2 - radius;
    return {radius, static_cast<float>(1 / width), static_cast<float>(edgeShare / width)};
}

BlurPlan BlurPlan::of(double blurX, double blurY, int quality, double pixelScale)
{
    return {BoxKernel::ofWidth(blurX * pixelScale), BoxKernel::ofWidth(blurY * pixelScale),
            std::clamp(quality, 0, kMaxFilterQuality)};
}

std::vector<BlurPass> BlurPlan::steps() const
{
    std::vector<BlurPass> result;
    for (int pass = 0; pass < passes; ++pass) {
        if (!x.identity()) {
            result.push_back({BlurAxis::Horizontal, x});
        }
        if (!y.identity()) {
            result.push_back({BlurAxis::Vertical, y});
        }
    }
    // Reached with zero passes or with both kernels identity. A caller can therefore count on at
    // least one pass.
    if (result.empty()) {
        result.push_back({BlurAxis::Horizontal, BoxKernel{}});
    }
    return result;
}

PixelMargin pixelMarginOf(const Filter& filter, double pixelScale)
{
    const FilterMargin margin = marginOf(FilterList{filter});
    return {ceilPixels(margin.left, pixelScale), ceilPixels(margin.top, pixelScale),
            ceilPixels(margin.right, pixelScale), ceilPixels(margin.bottom, pixelScale)};
}

ShadowPlan ShadowPlan::of(const GlowFilter& glow, double pixelScale)
{
    // A glow is a shadow without offset, and it has no setting that hides the object.
    return {BlurPlan::of(glow.blurX, glow.blurY, glow.quality, pixelScale), Point{},
            premultipliedColor(glow.color, glow.alpha), static_cast<float>(std::max(0.0, glow.strength)),
            compositeOf(glow.inner, glow.knockout, false)};
}

ShadowPlan ShadowPlan::of(const DropShadowFilter& shadow, double pixelScale)
{
    const double angle = shadow.angle * M_PI / 180.0;
    const Point offset{shadow.distance * std::cos(angle) * pixelScale, shadow.distance * std::sin(angle) * pixelScale};
    return {BlurPlan::of(shadow.blurX, shadow.blurY, shadow.quality, pixelScale), offset,
            premultipliedColor(shadow.color, shadow.alpha), static_cast<float>(std::max(0.0, shadow.strength)),
            compositeOf(shadow.inner, shadow.knockout, shadow.hideObject)};
}

Color4 ShadowPlan::combine(Color4 object, float blurredAlpha) const
{
    const float base = inner() ? 1.0f - blurredAlpha : blurredAlpha;
    // Strength multiplies before the clamp, so it hardens the soft edge: a blurred alpha of 0.4 at
    // strength 2 gives 0.8 of the colour, and 0.5 or more gives all of it.
    const Color4 shade = color * std::clamp(base * strength, 0.0f, 1.0f);
    switch (composite) {
    case ShadowComposite::Behind:
        return object + shade * (1.0f - object.a);
    case ShadowComposite::Knockout:
        return shade * (1.0f - object.a);
    case ShadowComposite::Alone:
        return shade;
    case ShadowComposite::Inside:
        return shade * object.a + object * (1.0f - shade.a);
    case ShadowComposite::InsideAlone:
        return shade * object.a;
    }
    return object;
}

ColorMatrixPlan ColorMatrixPlan::of(const ColorMatrixFilter& filter)
{
    ColorMatrixPlan plan;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            plan.rows[row][column] = static_cast<float>(filter.m[row * 5 + column]);
        }
        // Only the fifth column is an amount in 0..255, so 51 becomes 0.2. The other columns are
        // ratios and hold in either range.
        plan.offset[row] = static_cast<float>(filter.m[row * 5 + 4] / 255.0);
    }
    return plan;
}

Color4 ColorMatrixPlan::apply(Color4 pixel) const
{
    // A fully transparent pixel has no colour to recover, so it counts as black instead of
    // dividing by zero. The offsets can still make it visible.
    const float plain[4] = {pixel.a > 0 ? pixel.r / pixel.a : 0, pixel.a > 0 ? pixel.g / pixel.a : 0,
                            pixel.a > 0 ? pixel.b / pixel.a : 0, pixel.a};
    float out[4];
    for (int row = 0; row < 4; ++row) {
        const float sum = rows[row][0] * plain[0] + rows[row][1] * plain[1] + rows[row][2] * plain[2] +
                          rows[row][3] * plain[3] + offset[row];
        out[row] = std::clamp(sum, 0.0f, 1.0f);
    }
    // Alpha is clamped before it multiplies the colours, which keeps each of them at or below
    // alpha, as premultiplied pixels require.
    return {out[0] * out[3], out[1] * out[3], out[2] * out[3], out[3]};
}

}  // namespace runtime
