/*
 * Each filter runs as a chain of quads, each drawn into a target taken from the pool. `apply`
 * picks the chain by the filter's type; glow and drop shadow share one that blurs first and
 * composites after. Frames are rectangles in the input's pixels with the input's corner at 0, 0,
 * so a grown frame starts at negative coordinates. Intermediate targets go back to the pool here,
 * while the input is left alone and the returned target is the caller's to release.
 */
#include "runtime/render/GlFilters.h"

#include <variant>

#include "runtime/render/CpuFilters.h"
#include "runtime/render/GlQuad.h"

namespace runtime {
namespace {

PixelRect wholeOf(const GlSurface& surface)
{
    return {0, 0, surface.width, surface.height};
}

/// The texture coordinates in `source` (covering `sourceFrame`) of `frame`, all in the input's pixels, seen
/// from `shift` further up and left.
Rect uvsOf(PixelRect frame, PixelRect sourceFrame, const GlSurface& source, Point shift = {})
{
    // A frame larger than its source gives coordinates outside 0 to 1: an input 100 wide, seen
    // from a frame at x -4 and 108 wide, starts at -0.04 and spans 1.08.
    const double w = source.width;
    const double h = source.height;
    return {(frame.x - sourceFrame.x - shift.x) / w, (frame.y - sourceFrame.y - shift.y) / h, frame.width / w,
            frame.height / h};
}

// Positions count from the target's own corner; where the frame lies on the input shows only in
// the texture coordinates.
Rect localRect(PixelRect frame)
{
    return {0, 0, static_cast<double>(frame.width), static_cast<double>(frame.height)};
}

PixelRect grownFrame(const GlSurface& input, PixelMargin margin)
{
    return {-margin.left, -margin.top, input.width + margin.left + margin.right,
            input.height + margin.top + margin.bottom};
}

}  // namespace

GlSurface GlFilters::startTarget(PixelRect frame)
{
    const GlSurface target = resources_.acquireTarget(frame.width, frame.height);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, frame.width, frame.height);
    // Draws here replace whatever the pooled target held, so blending must be off, and a scissor
    // left from a clip would cut them.
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    return target;
}

GlSurface GlFilters::apply(const GlSurface& input, const Filter& filter, double pixelScale)
{
    const PixelMargin margin = pixelMarginOf(filter, pixelScale);
    if (const auto* blur = std::get_if<BlurFilter>(&filter)) {
        const BlurPlan plan = BlurPlan::of(blur->blurX, blur->blurY, blur->quality, pixelScale);
        return blurred(input, plan, grownFrame(input, margin));
    }
    if (const auto* glow = std::get_if<GlowFilter>(&filter)) {
        return shadowed(input, ShadowPlan::of(*glow, pixelScale), margin);
    }
    if (const auto* shadow = std::get_if<DropShadowFilter>(&filter)) {
        return shadowed(input, ShadowPlan::of(*shadow, pixelScale), margin);
    }
    // `std::get` throws std::bad_variant_access for a type that no branch took.
    return recoloured(input, ColorMatrixPlan::of(std::get<ColorMatrixFilter>(filter)));
}

GlSurface GlFilters::copy(const GlSurface& input)
{
    return blurred(input, BlurPlan{}, wholeOf(input));
}

GlSurface GlFilters::blurred(const GlSurface& input, const BlurPlan& plan, PixelRect frame)
{
    const std::vector<BlurPass> steps = plan.steps();
    const PixelRect work = shadowWorkFrame(input.width, input.height, plan);
    GlSurface current = padded(input, work);
    PixelRect currentFrame = work;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // Passes before the last keep the whole work frame, because the next pass reads neighbours
        // outside `frame`; only the last is cut to it.
        const PixelRect next = i + 1 == steps.size() ? frame : work;
        const GlSurface target = startTarget(next);
        blurPass(current, currentFrame, next, steps[i]);
        // Released only once the pass has read it, so that the pool cannot hand it out as that
        // pass's own target.
        resources_.releaseTarget(current);
        current = target;
        currentFrame = next;
    }
    return current;
}

GlSurface GlFilters::padded(const GlSurface& input, PixelRect work)
{
    const GlSurface target = startTarget(work);
    // The quad covers only the input's part of the target, so the rest must be cleared for blur
    // taps to find it transparent.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    const GlProgram& program = shaders_.textured;
    glUseProgram(program.id());
    bindSurface(input, Smoothing::Nearest);
    const Rect inside{static_cast<double>(-work.x), static_cast<double>(-work.y), static_cast<double>(input.width),
                      static_cast<double>(input.height)};
    drawQuad(program, GlQuad::upright(inside, {0, 0, 1, 1}), {0, 0, work.width, work.height});
    return target;
}

void GlFilters::blurPass(const GlSurface& source, PixelRect sourceFrame, PixelRect frame, const BlurPass& pass)
{
    const GlProgram& program = shaders_.blur(pass.kernel.radius);
    glUseProgram(program.id());
    // Source and target pixels line up one to one, so taps whole texels apart hit texel centres
    // and need no smoothing.
    bindSurface(source, Smoothing::Nearest);
    const bool horizontal = pass.axis == BlurAxis::Horizontal;
    glUniform2f(program.uniform("u_step"), horizontal ? 1.0f / static_cast<float>(source.width) : 0.0f,
                horizontal ? 0.0f : 1.0f / static_cast<float>(source.height));
    glUniform1f(program.uniform("u_radius"), static_cast<float>(pass.kernel.radius));
    glUniform1f(program.uniform("u_inner"), pass.kernel.inner);
    glUniform1f(program.uniform("u_edge"), pass.kernel.edge);
    const PixelRect local{0, 0, frame.width, frame.height};
    drawQuad(program, GlQuad::upright(localRect(frame), uvsOf(frame, sourceFrame, source)), local);
}

GlSurface GlFilters::shadowed(const GlSurface& input, const ShadowPlan& plan, PixelMargin margin)
{
    const PixelRect work = shadowWorkFrame(input.width, input.height, plan.blur);
    // The blur binds targets of its own, so it must finish before `startTarget` binds the one
    // composited into.
    const GlSurface blurredAlpha = blurred(input, plan.blur, work);
    const PixelRect frame = grownFrame(input, margin);
    const GlSurface target = startTarget(frame);

    const GlProgram& program = shaders_.shadow;
    glUseProgram(program.id());
    bindSurface(input, Smoothing::Nearest);
    glActiveTexture(GL_TEXTURE1);
    // The offset may fall between pixels, so the shade is read smoothed.
    bindSurface(blurredAlpha, Smoothing::Linear);
    glActiveTexture(GL_TEXTURE0);
    glUniform4f(program.uniform("u_color"), plan.color.r, plan.color.g, plan.color.b, plan.color.a);
    glUniform1f(program.uniform("u_strength"), plan.strength);
    glUniform1i(program.uniform("u_mode"), static_cast<int>(plan.composite));

    GlQuad quad = GlQuad::upright(localRect(frame), uvsOf(frame, wholeOf(input), input));
    // The offset is subtracted in the lookup: with 4 to the right, the pixel at 10 reads the blur
    // at 6, which moves the shade right.
    const GlQuad shade = GlQuad::upright(localRect(frame), uvsOf(frame, work, blurredAlpha, plan.offset));
    std::copy(std::begin(shade.uv), std::end(shade.uv), quad.uv2);
    quad.hasUv2 = true;
    drawQuad(program, quad, {0, 0, frame.width, frame.height});
    resources_.releaseTarget(blurredAlpha);
    return target;
}

GlSurface GlFilters::recoloured(const GlSurface& input, const ColorMatrixPlan& plan)
{
    const PixelRect frame = wholeOf(input);
    const GlSurface target = startTarget(frame);
    const GlProgram& program = shaders_.colorMatrix;
    glUseProgram(program.id());
    bindSurface(input, Smoothing::Nearest);
    float columns[16];
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            // GL ES 2 takes matrices by column and cannot transpose them, so `rows[0][3]`, what
            // alpha adds to red, goes to `columns[12]`.
            columns[column * 4 + row] = plan.rows[row][column];
        }
    }
    glUniformMatrix4fv(program.uniform("u_matrix"), 1, GL_FALSE, columns);
    glUniform4f(program.uniform("u_offset"), plan.offset[0], plan.offset[1], plan.offset[2], plan.offset[3]);
    drawQuad(program, GlQuad::upright(localRect(frame), {0, 0, 1, 1}), frame);
    return target;
}

}  // namespace runtime
