#include "runtime/text/TextRaster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <cairo.h>
#include <pango/pangocairo.h>

#include "runtime/text/LibraryHandle.h"

namespace runtime {

namespace {
/// Textures larger than this on a side are not drawn by every GL ES 2 device.
constexpr int MAX_RASTER_SIDE = 4096;
}  // namespace

TextRaster rasteriseText(const TextLayout& layout, Size area, Point origin, double pixelScale)
{
    if (area.width <= 0 || area.height <= 0 || pixelScale <= 0) {
        return {Image(), pixelScale};
    }
    const double largest = std::max(area.width, area.height);
    pixelScale = std::min(pixelScale, MAX_RASTER_SIDE / largest);
    const int width = std::max(1, static_cast<int>(std::ceil(area.width * pixelScale)));
    const int height = std::max(1, static_cast<int>(std::ceil(area.height * pixelScale)));

    using Surface = LibraryHandle<cairo_surface_t, cairo_surface_destroy>;
    using Cairo = LibraryHandle<cairo_t, cairo_destroy>;
    const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    {
        const Cairo cairo(cairo_create(surface.get()));
        cairo_scale(cairo.get(), pixelScale, pixelScale);
        cairo_translate(cairo.get(), origin.x, origin.y);
        // The layout keeps the metrics it was measured with; cairo draws its glyphs at the scaled resolution.
        pango_cairo_show_layout(cairo.get(), layout.pangoLayout());
    }
    cairo_surface_flush(surface.get());

    // Cairo's pixels are premultiplied already, one native-endian 0xAARRGGBB word each.
    Image image(width, height);
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t pixel = row[x];
            image.at(x, y) = Rgba{static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
                                  static_cast<std::uint8_t>(pixel), static_cast<std::uint8_t>(pixel >> 24)};
        }
    }
    return {std::move(image), pixelScale};
}

}  // namespace runtime
