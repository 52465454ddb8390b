/*
 * Copies pixels between an Image and a cairo surface, repacking each one between four separate
 * channel values and a single 32-bit word. Colour values pass unchanged, as neither direction
 * multiplies or divides by alpha.
 */
#include "runtime/display/CairoImage.h"

#include <cstdint>
#include <cstring>

namespace runtime {

namespace {

constexpr int ALPHA_SHIFT = 24;
constexpr int RED_SHIFT = 16;
constexpr int GREEN_SHIFT = 8;
constexpr std::uint32_t BYTE = 0xFF;

}  // namespace

CairoSurface surfaceFromImage(const Image& image)
{
    CairoSurface surface{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width(), image.height())};
    // Cairo asks for a flush before its pixels are touched directly, and for mark_dirty after they
    // are written.
    cairo_surface_flush(surface.get());
    auto* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < image.height(); ++y) {
        // Rows are found by the stride, which cairo chooses and which may be more than four bytes
        // times the width.
        auto* row = data + static_cast<std::ptrdiff_t>(y) * stride;
        for (int x = 0; x < image.width(); ++x) {
            const Rgba pixel = image.at(x, y);
            // Red 0x10, green 0x20, blue 0x30 and alpha 0xFF give 0xFF102030.
            const std::uint32_t word = (std::uint32_t{pixel.a} << ALPHA_SHIFT) | (std::uint32_t{pixel.r} << RED_SHIFT) |
                                       (std::uint32_t{pixel.g} << GREEN_SHIFT) | pixel.b;
            // Copying the word whole keeps the machine's own byte order, which is what cairo
            // expects.
            std::memcpy(row + static_cast<std::ptrdiff_t>(x) * 4, &word, sizeof word);
        }
    }
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

// The surface must be an image surface in ARGB32: four bytes are read for each pixel and the top
// one is taken as alpha, without a check of the format.
Image imageFromSurface(cairo_surface_t* surface)
{
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const auto* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        const auto* row = data + static_cast<std::ptrdiff_t>(y) * stride;
        for (int x = 0; x < width; ++x) {
            std::uint32_t word = 0;
            std::memcpy(&word, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof word);
            image.at(x, y) = {static_cast<std::uint8_t>((word >> RED_SHIFT) & BYTE),
                              static_cast<std::uint8_t>((word >> GREEN_SHIFT) & BYTE),
                              static_cast<std::uint8_t>(word & BYTE),
                              static_cast<std::uint8_t>((word >> ALPHA_SHIFT) & BYTE)};
        }
    }
    return image;
}

}  // namespace runtime
