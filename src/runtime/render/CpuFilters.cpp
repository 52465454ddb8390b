/*
 * Applies one filter to an image in memory. `filteredOnCpu` chooses the route by the filter's
 * type: a blur runs as a chain of one-axis passes, a glow or shadow blurs the alpha alone and
 * combines it with the object, and a colour matrix works pixel by pixel. Positions are counted in
 * the input's pixels, so an image that reaches left of or above the input has a frame with a
 * negative corner.
 */
#include "runtime/render/CpuFilters.h"

#include <array>
#include <variant>
#include <vector>

#include "runtime/render/Sampling.h"

namespace runtime {
namespace {

using Sums = std::array<int, 4>;

/// One pass of a box along `pass.axis`, from `source` (which covers `sourceFrame`) to a new image covering
/// `frame`. Running sums keep it linear in the width of the box.
Image blurPass(const Image& source, PixelRect sourceFrame, PixelRect frame, const BlurPass& pass, bool alphaOnly)
{
    Image result(frame.width, frame.height);
    const bool horizontal = pass.axis == BlurAxis::Horizontal;
    const int lines = horizontal ? frame.height : frame.width;
    const int length = horizontal ? frame.width : frame.height;
    const int sourceLines = horizontal ? source.height() : source.width();
    const int sourceLength = horizontal ? source.width() : source.height();
    const int lineShift = horizontal ? frame.y - sourceFrame.y : frame.x - sourceFrame.x;
    const int alongShift = horizontal ? frame.x - sourceFrame.x : frame.y - sourceFrame.y;
    // Starting at channel 3 leaves the three colour bytes at 0.
    const int firstChannel = alphaOnly ? 3 : 0;
    const BoxKernel& box = pass.kernel;

    // Entry `t` holds the sum of the `t` pixels before it, so entry 0 stays zero and the vector
    // can serve every line. Alphas 10, 20, 30 give 0, 10, 30, 60, and the sum over pixels 1 to 2
    // is 60 - 10 = 50.
    std::vector<Sums> prefix(static_cast<std::size_t>(sourceLength) + 1);
    for (int line = 0; line < lines; ++line) {
        const int sourceLine = line + lineShift;
        if (sourceLine < 0 || sourceLine >= sourceLines) {
            continue;
        }
        const auto pixel = [&](int t) -> const Rgba& {
            return horizontal ? source.at(t, sourceLine) : source.at(sourceLine, t);
        };
        for (int t = 0; t < sourceLength; ++t) {
            const Rgba& p = pixel(t);
            const Sums& before = prefix[t];
            prefix[t + 1] = {before[0] + p.r, before[1] + p.g, before[2] + p.b, before[3] + p.a};
        }
        // Sum of the source over [from, to], transparent outside it.
        const auto sum = [&](int from, int to, int channel) {
            return prefix[std::clamp(to + 1, 0, sourceLength)][channel] -
                   prefix[std::clamp(from, 0, sourceLength)][channel];
        };
        const auto tap = [&](int t, int channel) { return t >= 0 && t < sourceLength ? sum(t, t, channel) : 0; };
        for (int i = 0; i < length; ++i) {
            const int centre = i + alongShift;
            std::uint8_t out[4] = {0, 0, 0, 0};
            for (int channel = firstChannel; channel < 4; ++channel) {
                // An identity box still copies its pixel, as the pass may have to move the image
                // into another frame.
                float value = static_cast<float>(tap(centre, channel));
                if (!box.identity()) {
                    // The box weighs its two end pixels apart from the rest: with radius 2 around
                    // pixel 10, pixels 9 to 11 take `box.inner`, 8 and 12 take `box.edge`.
                    const int inner = sum(centre - box.radius + 1, centre + box.radius - 1, channel);
                    const int edges = tap(centre - box.radius, channel) + tap(centre + box.radius, channel);
                    value = box.inner * static_cast<float>(inner) + box.edge * static_cast<float>(edges);
                }
                out[channel] = unitToByte(value / 255.0f);
            }
            (horizontal ? result.at(i, line) : result.at(line, i)) = Rgba{out[0], out[1], out[2], out[3]};
        }
    }
    return result;
}

// An input 10 wide with margins of 2 left and 3 right gives a frame from -2, 15 wide.
PixelRect grownFrame(const Image& input, PixelMargin margin)
{
    return {-margin.left, -margin.top, input.width() + margin.left + margin.right,
            input.height() + margin.top + margin.bottom};
}

Image shadowed(const Image& input, const ShadowPlan& plan, PixelMargin margin)
{
    // The blur is made without the shadow's offset, which is applied only when reading it below.
    const PixelRect work = shadowWorkFrame(input.width(), input.height(), plan.blur);
    const Image blurred = blurredOnCpu(input, plan.blur, work, true);
    const PixelRect frame = grownFrame(input, margin);
    Image result(frame.width, frame.height);
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            const int ix = x + frame.x;
            const int iy = y + frame.y;
            const bool inside = ix >= 0 && iy >= 0 && ix < input.width() && iy < input.height();
            const Color4 object = inside ? Color4::of(input.at(ix, iy)) : Color4{};
            // The half addresses a pixel's centre. With `work.x` at -3, input column 0 is read at
            // 3.5; an offset of 2 reads 1.5 instead, which moves the shadow right.
            const float u = static_cast<float>(ix - work.x) + 0.5f - static_cast<float>(plan.offset.x);
            const float v = static_cast<float>(iy - work.y) + 0.5f - static_cast<float>(plan.offset.y);
            result.at(x, y) = plan.combine(object, sampleLinear(blurred, u, v).a).toRgba();
        }
    }
    return result;
}

Image recoloured(const Image& input, const ColorMatrixPlan& plan)
{
    Image result = input;
    for (Rgba& pixel : result.pixels()) {
        pixel = plan.apply(Color4::of(pixel)).toRgba();
    }
    return result;
}

}  // namespace

PixelRect shadowWorkFrame(int inputWidth, int inputHeight, const BlurPlan& plan)
{
    // With a reach of 4, an input 20 wide gets a frame from -5, 30 wide.
    const int padX = plan.reachX() + 1;
    const int padY = plan.reachY() + 1;
    return {-padX, -padY, inputWidth + 2 * padX, inputHeight + 2 * padY};
}

Image blurredOnCpu(const Image& input, const BlurPlan& plan, PixelRect frame, bool alphaOnly)
{
    const std::vector<BlurPass> steps = plan.steps();
    const PixelRect work = shadowWorkFrame(input.width(), input.height(), plan);
    Image current = input;
    PixelRect currentFrame{0, 0, input.width(), input.height()};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // Passes before the last cover the whole work frame, because pixels cut off early would be
        // missing from the next pass. Only the last one is cut to the frame asked for.
        const PixelRect next = i + 1 == steps.size() ? frame : work;
        current = blurPass(current, currentFrame, next, steps[i], alphaOnly);
        currentFrame = next;
    }
    return current;
}

Image filteredOnCpu(const Image& input, const Filter& filter, double pixelScale)
{
    const PixelMargin margin = pixelMarginOf(filter, pixelScale);
    if (const auto* blur = std::get_if<BlurFilter>(&filter)) {
        const BlurPlan plan = BlurPlan::of(blur->blurX, blur->blurY, blur->quality, pixelScale);
        return blurredOnCpu(input, plan, grownFrame(input, margin), false);
    }
    if (const auto* glow = std::get_if<GlowFilter>(&filter)) {
        return shadowed(input, ShadowPlan::of(*glow, pixelScale), margin);
    }
    if (const auto* shadow = std::get_if<DropShadowFilter>(&filter)) {
        return shadowed(input, ShadowPlan::of(*shadow, pixelScale), margin);
    }
    // `std::get` throws for any other alternative, so a new kind of filter needs its own branch
    // above. The recoloured image keeps the input's size and `margin` plays no part.
    return recoloured(input, ColorMatrixPlan::of(std::get<ColorMatrixFilter>(filter)));
}

}  // namespace runtime
