#pragma once
/// The filters on GL: the steps of CpuFilters, each a draw into a render target from the pool. Leaves blending
/// and scissoring off and the last target bound; the compositor sets its own state again after.

#include "runtime/render/Filter.h"
#include "runtime/render/FilterMath.h"
#include "runtime/render/GlShaders.h"
#include "runtime/render/GlTexture.h"

namespace runtime {

class GlFilters {
public:
    GlFilters(const GlShaders& shaders, GlResources& resources) : shaders_(shaders), resources_(resources) {}

    /// `input` with one filter applied at `pixelScale`, grown by `pixelMarginOf`; a target taken from the pool.
    GlSurface apply(const GlSurface& input, const Filter& filter, double pixelScale);
    /// A copy of `input` in a target taken from the pool.
    GlSurface copy(const GlSurface& input);

private:
    /// `input` blurred into a new target covering `frame`, in the input's pixels.
    GlSurface blurred(const GlSurface& input, const BlurPlan& plan, PixelRect frame);
    /// A copy of `input` in a target covering `work` (in the input's pixels), transparent around it.
    GlSurface padded(const GlSurface& input, PixelRect work);
    /// One pass from `source` (covering `sourceFrame`) into the bound target, which covers `frame`.
    void blurPass(const GlSurface& source, PixelRect sourceFrame, PixelRect frame, const BlurPass& pass);
    GlSurface shadowed(const GlSurface& input, const ShadowPlan& plan, PixelMargin margin);
    GlSurface recoloured(const GlSurface& input, const ColorMatrixPlan& plan);
    /// Takes a target of `frame`'s size from the pool and makes it the one drawn into.
    GlSurface startTarget(PixelRect frame);

    const GlShaders& shaders_;
    GlResources& resources_;
};

}  // namespace runtime
