#pragma once
/// Per-channel multiply and offset applied to what an object draws: opacity, tints and brightening.

#include <cstdint>

namespace runtime {

struct ColorTransform {
    double redMultiplier = 1;
    double greenMultiplier = 1;
    double blueMultiplier = 1;
    double alphaMultiplier = 1;
    double redOffset = 0;  // -255 to 255
    double greenOffset = 0;
    double blueOffset = 0;
    double alphaOffset = 0;

    bool operator==(const ColorTransform&) const = default;
    bool identity() const { return *this == ColorTransform{}; }

    /// This transform applied after `inner`.
    ColorTransform operator*(const ColorTransform& inner) const
    {
        return {redMultiplier * inner.redMultiplier,
                greenMultiplier * inner.greenMultiplier,
                blueMultiplier * inner.blueMultiplier,
                alphaMultiplier * inner.alphaMultiplier,
                redMultiplier * inner.redOffset + redOffset,
                greenMultiplier * inner.greenOffset + greenOffset,
                blueMultiplier * inner.blueOffset + blueOffset,
                alphaMultiplier * inner.alphaOffset + alphaOffset};
    }

    /// A tint towards `rgb` by `amount` (0 none, 1 the flat colour).
    static ColorTransform tint(std::uint32_t rgb, double amount)
    {
        const double keep = 1 - amount;
        return {keep, keep, keep, 1, ((rgb >> 16) & 0xFF) * amount, ((rgb >> 8) & 0xFF) * amount, (rgb & 0xFF) * amount,
                0};
    }
};

}  // namespace runtime
