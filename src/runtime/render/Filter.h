#pragma once
/// The filters a display object can carry. They apply to the object with its children, in list order, and their
/// result is cached until the object or something under it changes.

#include <cstdint>
#include <variant>
#include <vector>

namespace runtime {

/// The most passes a blur, glow or shadow makes; more would change nothing that shows.
inline constexpr int kMaxFilterQuality = 15;

struct BlurFilter {
    double blurX = 4;
    double blurY = 4;
    int quality = 1;  // passes of the box blur

    bool operator==(const BlurFilter&) const = default;
};

struct GlowFilter {
    std::uint32_t color = 0xFF0000;
    double alpha = 1;
    double blurX = 6;
    double blurY = 6;
    double strength = 2;
    int quality = 1;
    bool inner = false;
    bool knockout = false;

    bool operator==(const GlowFilter&) const = default;
};

struct DropShadowFilter {
    double distance = 4;
    double angle = 45;  // degrees
    std::uint32_t color = 0x000000;
    double alpha = 1;
    double blurX = 4;
    double blurY = 4;
    double strength = 1;
    int quality = 1;
    bool inner = false;
    bool knockout = false;
    bool hideObject = false;

    bool operator==(const DropShadowFilter&) const = default;
};

/// A 4x5 matrix on unpremultiplied RGBA in 0..255, row by row (greying, sepia).
struct ColorMatrixFilter {
    double m[20] = {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

    bool operator==(const ColorMatrixFilter&) const = default;
};

using Filter = std::variant<BlurFilter, GlowFilter, DropShadowFilter, ColorMatrixFilter>;
using FilterList = std::vector<Filter>;

/// How far the filters reach beyond the content, in units of the space they are applied in.
struct FilterMargin {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};
FilterMargin marginOf(const FilterList& filters);

}  // namespace runtime
