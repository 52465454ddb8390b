#pragma once
/// Reading a texture between its pixels as GL does with clamp-to-edge addressing: nearest takes the pixel under
/// the point, linear blends the four around it. Coordinates are in pixels, pixel centres at half-integers.

#include <algorithm>
#include <cmath>

#include "runtime/render/Image.h"
#include "runtime/render/PixelMath.h"

namespace runtime {

inline Rgba sampleNearest(const Image& image, float u, float v)
{
    const int x = std::clamp(static_cast<int>(std::floor(u)), 0, image.width() - 1);
    const int y = std::clamp(static_cast<int>(std::floor(v)), 0, image.height() - 1);
    return image.at(x, y);
}

inline Color4 sampleLinear(const Image& image, float u, float v)
{
    const float x = u - 0.5f;
    const float y = v - 0.5f;
    const float left = std::floor(x);
    const float top = std::floor(y);
    const float fx = x - left;
    const float fy = y - top;
    const int x0 = std::clamp(static_cast<int>(left), 0, image.width() - 1);
    const int x1 = std::clamp(static_cast<int>(left) + 1, 0, image.width() - 1);
    const int y0 = std::clamp(static_cast<int>(top), 0, image.height() - 1);
    const int y1 = std::clamp(static_cast<int>(top) + 1, 0, image.height() - 1);
    const Color4 upper = Color4::of(image.at(x0, y0)) * (1 - fx) + Color4::of(image.at(x1, y0)) * fx;
    const Color4 lower = Color4::of(image.at(x0, y1)) * (1 - fx) + Color4::of(image.at(x1, y1)) * fx;
    return upper * (1 - fy) + lower * fy;
}

}  // namespace runtime
