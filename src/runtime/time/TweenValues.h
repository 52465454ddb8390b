#pragma once
/// What a tween can move on a display object. Every field is optional: a tween moves only what it names. The
/// filter values act on the object's first filter of their kind, which the tween adds (invisible: no opacity,
/// no blur) when the object has none, leaving its other filters as they are.

#include <cstdint>
#include <optional>

#include "runtime/render/ColorTransform.h"

namespace runtime {

/// A colour tint: 0 amount is no tint, 1 the flat colour.
struct TintValues {
    std::uint32_t color = 0;
    double amount = 1;
};

struct BlurValues {
    std::optional<double> blurX;
    std::optional<double> blurY;
};

struct GlowValues {
    std::optional<std::uint32_t> color;
    std::optional<double> alpha;
    std::optional<double> blurX;
    std::optional<double> blurY;
    std::optional<double> strength;
};

struct DropShadowValues {
    std::optional<double> distance;
    std::optional<double> angle;  // degrees
    std::optional<std::uint32_t> color;
    std::optional<double> alpha;
    std::optional<double> blurX;
    std::optional<double> blurY;
    std::optional<double> strength;
};

struct TweenValues {
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> scaleX;
    std::optional<double> scaleY;
    /// Both scales at once.
    std::optional<double> scale;
    std::optional<double> rotation;  // degrees, clockwise; not wrapped while it turns
    std::optional<double> alpha;
    std::optional<double> width;
    std::optional<double> height;
    /// The frame of a clip, 1-based, moved in whole frames.
    std::optional<double> frame;
    std::optional<TintValues> tint;
    std::optional<ColorTransform> colorTransform;
    std::optional<BlurValues> blur;
    std::optional<GlowValues> glow;
    std::optional<DropShadowValues> dropShadow;
};

}  // namespace runtime
