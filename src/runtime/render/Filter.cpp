/*
 * Works out how far a list of filters makes an object's picture reach beyond its content on each
 * side. The public function visits each filter in the list, lets overload resolution pick the rule
 * for its type, and adds up the four sides.
 */
#include "runtime/render/Filter.h"

#include <algorithm>
#include <cmath>

namespace runtime {
namespace {

/// A box blur of `width` repeated `quality` times spreads each edge by half the width per pass.
double spread(double width, int quality)
{
    return std::max(0.0, width) / 2 * std::clamp(quality, 0, kMaxFilterQuality);
}

FilterMargin around(double horizontal, double vertical)
{
    return {horizontal, vertical, horizontal, vertical};
}

FilterMargin marginOfOne(const BlurFilter& blur)
{
    return around(spread(blur.blurX, blur.quality), spread(blur.blurY, blur.quality));
}

FilterMargin marginOfOne(const GlowFilter& glow)
{
    // An inner glow stays within the object.
    return glow.inner ? FilterMargin{} : around(spread(glow.blurX, glow.quality), spread(glow.blurY, glow.quality));
}

FilterMargin marginOfOne(const DropShadowFilter& shadow)
{
    // An inner shadow is drawn only within the object, so it needs no room.
    if (shadow.inner) {
        return {};
    }
    const double angle = shadow.angle * M_PI / 180.0;
    const double dx = shadow.distance * std::cos(angle);
    const double dy = shadow.distance * std::sin(angle);
    const double h = spread(shadow.blurX, shadow.quality);
    const double v = spread(shadow.blurY, shadow.quality);
    // The shift takes from one side what it gives the other: with a spread of 2, distance 4 and
    // angle 0, left is max(0, 2 - 4) = 0 and right is 6.
    return {std::max(0.0, h - dx), std::max(0.0, v - dy), std::max(0.0, h + dx), std::max(0.0, v + dy)};
}

FilterMargin marginOfOne(const ColorMatrixFilter&)
{
    return {};
}

}  // namespace

FilterMargin marginOf(const FilterList& filters)
{
    FilterMargin total;
    for (const Filter& filter : filters) {
        const FilterMargin one = std::visit([](const auto& f) { return marginOfOne(f); }, filter);
        // Margins add up because each filter works on the already widened result of the one
        // before.
        total.left += one.left;
        total.top += one.top;
        total.right += one.right;
        total.bottom += one.bottom;
    }
    return total;
}

}  // namespace runtime
