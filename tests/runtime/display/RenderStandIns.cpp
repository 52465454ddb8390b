// Until the render library lands its own image and filter code, the display tests bring these few plain
// definitions so that they link. Delete this file when they do.

#include <algorithm>
#include <cmath>

#include "runtime/render/Filter.h"
#include "runtime/render/Image.h"

namespace runtime {

Image::Image(int width, int height, Rgba fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(std::max(0, width * height)), fill)
{
}

FilterMargin marginOf(const FilterList& filters)
{
    FilterMargin margin;
    for (const auto& filter : filters) {
        double blurX = 0;
        double blurY = 0;
        double dx = 0;
        double dy = 0;
        if (const auto* blur = std::get_if<BlurFilter>(&filter)) {
            blurX = blur->blurX;
            blurY = blur->blurY;
        } else if (const auto* glow = std::get_if<GlowFilter>(&filter)) {
            blurX = glow->blurX;
            blurY = glow->blurY;
        } else if (const auto* shadow = std::get_if<DropShadowFilter>(&filter)) {
            blurX = shadow->blurX;
            blurY = shadow->blurY;
            dx = shadow->distance * std::cos(shadow->angle * M_PI / 180);
            dy = shadow->distance * std::sin(shadow->angle * M_PI / 180);
        }
        margin.left += blurX / 2 + std::max(0.0, -dx);
        margin.right += blurX / 2 + std::max(0.0, dx);
        margin.top += blurY / 2 + std::max(0.0, -dy);
        margin.bottom += blurY / 2 + std::max(0.0, dy);
    }
    return margin;
}

}  // namespace runtime
