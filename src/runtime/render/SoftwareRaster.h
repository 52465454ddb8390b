#pragma once
/// Drawing into an image on the CPU the way GL rasterises: a pixel belongs to a quad when its centre does, its
/// colour is sampled at that centre, and it is blended premultiplied-over, each step rounded to bytes as the
/// GPU stores them.

#include "runtime/render/Compositor.h"
#include "runtime/render/Image.h"
#include "runtime/render/PixelMath.h"

namespace runtime {

/// Where drawing lands: `image` holds the pixels of `area` (in frame pixels), and only `clip` is touched.
struct RasterTarget {
    Image& image;
    PixelRect area;
    PixelRect clip;
};

/// `source` of `texture` placed by `matrix` (texture pixels to frame pixels).
void rasterTexture(const RasterTarget& target, const Image& texture, const Rect& source, const Matrix& matrix,
                   const ColorTransform& color, Smoothing smoothing);
/// `rect` placed by `matrix`, of one premultiplied colour.
void rasterFill(const RasterTarget& target, const Rect& rect, const Matrix& matrix, Rgba color);
/// `content` times the alpha of `mask`, both covering `area` of the frame.
void rasterMasked(const RasterTarget& target, const Image& content, const Image& mask, PixelRect area);

/// `source` over `destination`, both premultiplied.
inline Rgba blendOver(Rgba destination, Rgba source)
{
    const int keep = 255 - source.a;
    const auto channel = [&](std::uint8_t s, std::uint8_t d) {
        return static_cast<std::uint8_t>(std::min(255, s + (d * keep + 127) / 255));
    };
    return {channel(source.r, destination.r), channel(source.g, destination.g), channel(source.b, destination.b),
            channel(source.a, destination.a)};
}

}  // namespace runtime
