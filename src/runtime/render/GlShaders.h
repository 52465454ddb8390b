#pragma once
/// The shader programs of the GL back end. Each fragment shader is the GL side of a formula whose CPU side
/// lives in PixelMath, Sampling or FilterMath, and must stay the same as it.

#include <map>
#include <memory>

#include "runtime/render/GlProgram.h"

namespace runtime {

struct GlShaders {
    GlShaders();
    ~GlShaders();
    GlShaders(const GlShaders&) = delete;
    GlShaders& operator=(const GlShaders&) = delete;

    /// A texture as it is.
    GlProgram textured;
    /// A texture through a colour transform: `u_multiply` and `u_add` on plain colour (UnitColorTransform).
    GlProgram transformed;
    /// One premultiplied colour, `u_color`.
    GlProgram fill;
    /// `u_texture` times the alpha of `u_mask`.
    GlProgram masked;
    /// One pass of a box (BoxKernel) of `radius` or less: `u_radius`, `u_inner`, `u_edge`, one pixel being
    /// `u_step`; the source needs a transparent border. Made when first asked for; current GL state may change.
    const GlProgram& blur(int radius) const;
    /// A glow or drop shadow laid from a blurred alpha (ShadowPlan::combine).
    GlProgram shadow;
    /// A colour matrix on plain colour (ColorMatrixPlan::apply).
    GlProgram colorMatrix;

private:
    /// The blur programs made so far, by the rounds of four taps they read.
    mutable std::map<int, std::unique_ptr<GlProgram>> blurs_;
};

}  // namespace runtime
