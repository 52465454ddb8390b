#include "runtime/particles/CanvasFilters.h"

#include <cmath>

#include <algorithm>
#include <vector>

#include "runtime/render/FilterMath.h"

namespace runtime {

namespace {

void multiplyAlpha(Image& canvas, double factor)
{
    // Premultiplied pixels keep their colour when all four channels scale alike.
    const auto scaled = [factor](std::uint8_t channel) {
        return static_cast<std::uint8_t>(std::floor(channel * factor));
    };
    for (auto& pixel : canvas.pixels()) {
        if (pixel.a != 0) {
            pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), scaled(pixel.a)};
        }
    }
}

// Weights in 1/256ths, rounded down so that they never add up to more than one: a canvas is blurred every frame,
// so the blur works in integers, rounds down as the opacity multiply does, and keeps the canvas's size (what
// would spread beyond it is lost). Each pixel is spread into four 16-bit lanes of one 64-bit word, so that one
// multiply weighs all four channels: a byte times a weight of at most 256, summed over weights that add up to
// at most 256, stays within a lane.
constexpr unsigned WEIGHT_ONE = 256;
constexpr unsigned WEIGHT_SHIFT = 8;
constexpr std::uint64_t LANE_BYTES = 0x00FF00FF00FF00FFull;

using Lanes = std::vector<std::uint64_t>;

std::vector<std::uint64_t> weightsOf(const BoxKernel& kernel)
{
    std::vector<std::uint64_t> weights;
    for (int tap = -kernel.radius; tap <= kernel.radius; ++tap) {
        const float share = std::abs(tap) == kernel.radius ? kernel.edge : kernel.inner;
        weights.push_back(static_cast<std::uint64_t>(share * WEIGHT_ONE));
    }
    return weights;
}

std::uint64_t spread(Rgba p)
{
    return std::uint64_t{p.r} | std::uint64_t{p.g} << 16 | std::uint64_t{p.b} << 32 | std::uint64_t{p.a} << 48;
}

Rgba packed(std::uint64_t lanes)
{
    const auto lane = [lanes](int i) { return static_cast<std::uint8_t>(lanes >> (16 * i)); };
    return {lane(0), lane(1), lane(2), lane(3)};
}

/// Tap by tap over the whole row, so that the inner loop has no edges to mind.
void blurRows(const Lanes& source, Lanes& target, int width, int height, const BoxKernel& kernel)
{
    const auto weights = weightsOf(kernel);
    for (int y = 0; y < height; ++y) {
        const std::uint64_t* in = source.data() + std::ptrdiff_t{y} * width;
        std::uint64_t* out = target.data() + std::ptrdiff_t{y} * width;
        std::fill(out, out + width, 0);
        for (int tap = -kernel.radius; tap <= kernel.radius; ++tap) {
            const int index = tap + kernel.radius;
            const std::uint64_t weight = weights[static_cast<std::size_t>(index)];
            const int first = std::max(0, -tap);
            const int end = std::min(width, width - tap);
            for (int x = first; x < end; ++x) {
                out[x] += weight * in[x + tap];
            }
        }
        for (int x = 0; x < width; ++x) {
            out[x] = (out[x] >> WEIGHT_SHIFT) & LANE_BYTES;
        }
    }
}

/// Whole weighted rows at a time, so that the pass reads memory in order.
void blurColumns(const Lanes& source, Lanes& target, int width, int height, const BoxKernel& kernel)
{
    const auto weights = weightsOf(kernel);
    for (int y = 0; y < height; ++y) {
        std::uint64_t* out = target.data() + std::ptrdiff_t{y} * width;
        std::fill(out, out + width, 0);
        const int first = std::max(0, y - kernel.radius);
        const int last = std::min(height - 1, y + kernel.radius);
        for (int row = first; row <= last; ++row) {
            const int index = row - y + kernel.radius;
            const std::uint64_t weight = weights[static_cast<std::size_t>(index)];
            const std::uint64_t* in = source.data() + std::ptrdiff_t{row} * width;
            for (int x = 0; x < width; ++x) {
                out[x] += weight * in[x];
            }
        }
        for (int x = 0; x < width; ++x) {
            out[x] = (out[x] >> WEIGHT_SHIFT) & LANE_BYTES;
        }
    }
}

}  // namespace

void CanvasFilters::apply(Image& canvas)
{
    for (const auto& filter : filters_) {
        if (const auto* multiply = std::get_if<AlphaMultiply>(&filter)) {
            multiplyAlpha(canvas, multiply->factor);
        } else {
            blur(canvas, std::get<BlurFilter>(filter));
        }
    }
}

void CanvasFilters::blur(Image& canvas, const BlurFilter& filter)
{
    const BlurPlan plan = BlurPlan::of(filter.blurX, filter.blurY, filter.quality, 1);
    if (plan.identity()) {
        return;
    }
    const auto pixels = canvas.pixels();
    lanes_.resize(pixels.size());
    work_.resize(pixels.size());
    std::transform(pixels.begin(), pixels.end(), lanes_.begin(), spread);
    for (const BlurPass& pass : plan.steps()) {
        if (pass.kernel.identity()) {
            continue;
        }
        if (pass.axis == BlurAxis::Horizontal) {
            blurRows(lanes_, work_, canvas.width(), canvas.height(), pass.kernel);
        } else {
            blurColumns(lanes_, work_, canvas.width(), canvas.height(), pass.kernel);
        }
        std::swap(lanes_, work_);
    }
    std::transform(lanes_.begin(), lanes_.end(), pixels.begin(), packed);
}

}  // namespace runtime
