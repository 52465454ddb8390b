#pragma once
/// What a particle canvas goes through before each frame's particles are drawn on it, so that they leave soft,
/// fading trails: a blur, and a multiplication of opacity that leaves colours as they are.

#include <cstdint>
#include <variant>
#include <vector>

#include "runtime/render/Filter.h"
#include "runtime/render/Image.h"

namespace runtime {

/// Multiplies every pixel's opacity by `factor`, rounding down, so that trails fade all the way to nothing.
struct AlphaMultiply {
    double factor = 1;
};

using CanvasFilter = std::variant<BlurFilter, AlphaMultiply>;

/// The filters, in order, with the working memory of the blur kept from one frame to the next.
class CanvasFilters {
public:
    void add(const CanvasFilter& filter) { filters_.push_back(filter); }
    /// Runs every filter over `canvas`, in place.
    void apply(Image& canvas);

private:
    void blur(Image& canvas, const BlurFilter& filter);

    std::vector<CanvasFilter> filters_;
    std::vector<std::uint64_t> lanes_;
    std::vector<std::uint64_t> work_;
};

}  // namespace runtime
