#include "runtime/text/TextRaster.h"

#include <algorithm>
#include <cmath>

#include <cairo.h>
#include <pango/pangocairo.h>

#include "runtime/display/CairoImage.h"

namespace runtime {

namespace {
/// Textures larger than this on a side are not drawn by every GL ES 2 device.
constexpr int MAX_RASTER_SIDE = 4096;
/// Half the size in pixels at which the font engine refuses a font: a glyph is never drawn larger.
constexpr double LARGEST_GLYPH = 32768;
}  // namespace

TextRaster rasteriseText(const TextLayout& layout, Size area, Point origin, double pixelScale)
{
    if (area.width <= 0 || area.height <= 0 || pixelScale <= 0) {
        return {Image(), pixelScale};
    }
    const double largest = std::max(area.width, area.height);
    pixelScale = std::min({pixelScale, MAX_RASTER_SIDE / largest, LARGEST_GLYPH / std::max(1.0, layout.largestSize())});
    const int width = std::max(1, static_cast<int>(std::ceil(area.width * pixelScale)));
    const int height = std::max(1, static_cast<int>(std::ceil(area.height * pixelScale)));

    const CairoSurface surface{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)};
    {
        const Cairo cairo{cairo_create(surface.get())};
        cairo_scale(cairo.get(), pixelScale, pixelScale);
        cairo_translate(cairo.get(), origin.x, origin.y);
        // The layout keeps the metrics it was measured with; cairo draws its glyphs at the scaled resolution.
        pango_cairo_show_layout(cairo.get(), layout.pangoLayout());
    }
    return {imageFromSurface(surface.get()), pixelScale};
}

}  // namespace runtime
