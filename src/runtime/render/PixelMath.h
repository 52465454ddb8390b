#pragma once
/// Conversions between premultiplied pixels and plain colour, rounded as the GPU rounds when it stores a float
/// channel in eight bits, so that the CPU and GL back ends land on the same bytes.

#include <algorithm>
#include <cstdint>

#include "runtime/render/ColorTransform.h"
#include "runtime/render/Image.h"

namespace runtime {

/// A channel in 0..1 stored as a byte, rounded to nearest.
inline std::uint8_t unitToByte(float unit)
{
    // Never negative, so adding a half and truncating rounds halves up, as the GPU does.
    // NOLINTNEXTLINE(bugprone-incorrect-roundings)
    return static_cast<std::uint8_t>(std::clamp(unit, 0.0f, 1.0f) * 255.0f + 0.5f);
}

inline float byteToUnit(std::uint8_t byte)
{
    return static_cast<float>(byte) / 255.0f;
}

/// Plain colour times alpha.
inline Rgba premultiplied(Rgba straight)
{
    const auto scale = [&](std::uint8_t c) { return static_cast<std::uint8_t>((c * straight.a + 127) / 255); };
    return {scale(straight.r), scale(straight.g), scale(straight.b), straight.a};
}

/// The plain colour of a premultiplied pixel; a transparent one is transparent black.
inline Rgba straightened(Rgba pixel)
{
    if (pixel.a == 0) {
        return {};
    }
    const auto scale = [&](std::uint8_t c) {
        return static_cast<std::uint8_t>(std::min(255, (c * 255 + pixel.a / 2) / pixel.a));
    };
    return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

/// A pixel as four floats in 0..1, premultiplied as stored.
struct Color4 {
    float r = 0, g = 0, b = 0, a = 0;

    static Color4 of(Rgba p) { return {byteToUnit(p.r), byteToUnit(p.g), byteToUnit(p.b), byteToUnit(p.a)}; }
    Rgba toRgba() const { return {unitToByte(r), unitToByte(g), unitToByte(b), unitToByte(a)}; }
    Color4 operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    Color4 operator+(const Color4& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
};

/// A colour transform in unit terms, as the GL shader gets it: multiply and offset on plain colour, then
/// premultiply again. `apply` is the shader's formula on the CPU.
struct UnitColorTransform {
    float multiply[4] = {1, 1, 1, 1};
    float add[4] = {0, 0, 0, 0};

    static UnitColorTransform of(const ColorTransform& color)
    {
        return {{static_cast<float>(color.redMultiplier), static_cast<float>(color.greenMultiplier),
                 static_cast<float>(color.blueMultiplier), static_cast<float>(color.alphaMultiplier)},
                {static_cast<float>(color.redOffset / 255), static_cast<float>(color.greenOffset / 255),
                 static_cast<float>(color.blueOffset / 255), static_cast<float>(color.alphaOffset / 255)}};
    }

    Color4 apply(Color4 pixel) const
    {
        const float plain[3] = {pixel.a > 0 ? pixel.r / pixel.a : 0, pixel.a > 0 ? pixel.g / pixel.a : 0,
                                pixel.a > 0 ? pixel.b / pixel.a : 0};
        const float a = std::clamp(pixel.a * multiply[3] + add[3], 0.0f, 1.0f);
        const auto channel = [&](int i) { return std::clamp(plain[i] * multiply[i] + add[i], 0.0f, 1.0f) * a; };
        return {channel(0), channel(1), channel(2), a};
    }
};

}  // namespace runtime
