/*
 * Draws textured quads, plain quads and masked layers into an image on the CPU, each as a walk
 * over frame pixels that ends in blendOver. Both quad operations go through eachCoveredPixel,
 * which maps pixel centres back through the inverse matrix; the masked one pairs pixels by offset
 * alone. Coordinates stay in frame pixels until pixelAt turns them into image indices, so every
 * loop is first cut to the target's clip and area.
 */
#include "runtime/render/SoftwareRaster.h"

#include <algorithm>
#include <cmath>

#include "runtime/render/Sampling.h"

namespace runtime {
namespace {

/// The frame pixels that a quad may touch, within the target's clip and its area.
PixelRect reach(const RasterTarget& target, const Rect& rect, const Matrix& matrix)
{
    return PixelRect::covering(matrix.apply(rect)).intersected(target.clip).intersected(target.area);
}

/// Calls `shade(x, y, u, v)` for every frame pixel whose centre maps into `rect` by the inverse of `matrix`;
/// (u, v) is that centre in the rectangle's space.
template <typename Shade>
void eachCoveredPixel(const RasterTarget& target, const Rect& rect, const Matrix& matrix, Shade shade)
{
    // A matrix with determinant zero flattens the quad to a line or point and has no inverse to
    // map centres back with.
    if (rect.empty() || matrix.determinant() == 0) {
        return;
    }
    const PixelRect pixels = reach(target, rect, matrix);
    const Matrix inverse = matrix.inverted();
    for (int y = pixels.y; y < pixels.y + pixels.height; ++y) {
        for (int x = pixels.x; x < pixels.x + pixels.width; ++x) {
            const Point p = inverse.apply(Point{x + 0.5, y + 0.5});
            // Left and top edges are inside, right and bottom outside, so quads sharing an edge
            // never both draw a centre on it. For x from 0 to 2 moved right by 0.5, pixel 0 maps
            // to 0 and is drawn, while pixel 2 maps to 2 and is not.
            if (p.x >= rect.x && p.y >= rect.y && p.x < rect.right() && p.y < rect.bottom()) {
                shade(x, y, static_cast<float>(p.x), static_cast<float>(p.y));
            }
        }
    }
}

Rgba& pixelAt(const RasterTarget& target, int x, int y)
{
    return target.image.at(x - target.area.x, y - target.area.y);
}

}  // namespace

void rasterTexture(const RasterTarget& target, const Image& texture, const Rect& source, const Matrix& matrix,
                   const ColorTransform& color, Smoothing smoothing)
{
    if (texture.empty()) {
        return;
    }
    const bool plain = color.identity();
    const UnitColorTransform unit = UnitColorTransform::of(color);
    eachCoveredPixel(target, source, matrix, [&](int x, int y, float u, float v) {
        // The sample is rounded to bytes before the colour transform, and the transform's result
        // is rounded again.
        Rgba texel =
            smoothing == Smoothing::Nearest ? sampleNearest(texture, u, v) : sampleLinear(texture, u, v).toRgba();
        if (!plain) {
            texel = unit.apply(Color4::of(texel)).toRgba();
        }
        Rgba& destination = pixelAt(target, x, y);
        destination = blendOver(destination, texel);
    });
}

void rasterFill(const RasterTarget& target, const Rect& rect, const Matrix& matrix, Rgba color)
{
    eachCoveredPixel(target, rect, matrix, [&](int x, int y, float, float) {
        Rgba& destination = pixelAt(target, x, y);
        destination = blendOver(destination, color);
    });
}

void rasterMasked(const RasterTarget& target, const Image& content, const Image& mask, PixelRect area)
{
    const PixelRect pixels = area.intersected(target.clip).intersected(target.area);
    for (int y = pixels.y; y < pixels.y + pixels.height; ++y) {
        for (int x = pixels.x; x < pixels.x + pixels.width; ++x) {
            // Not negative, since the loops stay within `area`; the images may still be smaller
            // than it, and the rest is skipped.
            const int u = x - area.x;
            const int v = y - area.y;
            if (u >= content.width() || v >= content.height() || u >= mask.width() || v >= mask.height()) {
                continue;
            }
            // Only the mask's alpha counts. Where it is 0 the source becomes all zero, and
            // blendOver leaves the destination unchanged.
            const Color4 masked = Color4::of(content.at(u, v)) * byteToUnit(mask.at(u, v).a);
            Rgba& destination = pixelAt(target, x, y);
            destination = blendOver(destination, masked.toRgba());
        }
    }
}

}  // namespace runtime
