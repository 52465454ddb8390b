#pragma once
/// What a display object sees while it draws its own content: the compositor, and where its local space lands.

#include <optional>

#include "runtime/render/ColorTransform.h"
#include "runtime/render/Compositor.h"
#include "runtime/render/Geometry.h"

namespace runtime {

/// Target pixels that drawing may reach past exact bounds (smoothing, rasters rounded outwards). Damage, culling
/// and layers all allow for it, so that what an object draws never depends on which of them cut it.
inline constexpr int kDrawingFringe = 2;

/// What holds for a whole drawing pass, whichever object is being drawn.
struct RenderPass {
    /// Target pixels per stage unit; filters are sized in stage units and scaled by it.
    double filterScale = 1;
    /// Off at low quality: everything is drawn without smoothing.
    bool smoothing = true;
    /// When set, objects whose drawn area (in stage units, through `stageToTarget`) misses it are skipped.
    std::optional<PixelRect> cull;
    Matrix stageToTarget;
    /// Off for a drawing that must not reuse or keep cached filter results (a check against a fresh target).
    bool useFilterCache = true;
};

class RenderContext {
public:
    RenderContext(Compositor& compositor, const Matrix& matrix, const ColorTransform& color,
                  const RenderPass& pass = {})
        : compositor_(compositor), matrix_(matrix), color_(color), pass_(pass)
    {
    }

    Compositor& compositor() const { return compositor_; }
    /// Local units to target pixels.
    const Matrix& matrix() const { return matrix_; }
    const ColorTransform& color() const { return color_; }
    const RenderPass& pass() const { return pass_; }

    /// The context of a child placed by `placement` and coloured by `color` within this one.
    RenderContext within(const Matrix& placement, const ColorTransform& color) const
    {
        return RenderContext(compositor_, matrix_ * placement, color_ * color, pass_);
    }
    /// The same pass with another matrix and colour (layers, masks).
    RenderContext with(const Matrix& matrix, const ColorTransform& color) const
    {
        return RenderContext(compositor_, matrix, color, pass_);
    }

    /// The same, drawing everything: a layer's content must be whole whatever part of the frame is redrawn.
    RenderContext unculled() const
    {
        RenderPass whole = pass_;
        whole.cull.reset();
        return RenderContext(compositor_, matrix_, color_, whole);
    }

    /// Target pixels per local unit: what a raster of this object needs to stay sharp.
    double pixelScale() const { return matrix_.maxScale(); }
    /// The smoothing to draw with, given what the object asks for.
    Smoothing smoothing(Smoothing wanted) const { return pass_.smoothing ? wanted : Smoothing::Nearest; }

    /// Draws `source` pixels of `texture` so that they cover `destination` in local units.
    void drawTexture(const Texture& texture, const Rect& source, const Rect& destination,
                     Smoothing smoothing = Smoothing::Linear) const
    {
        if (source.empty() || destination.empty()) {
            return;
        }
        const Matrix place = Matrix{destination.width / source.width,
                                    0,
                                    0,
                                    destination.height / source.height,
                                    destination.x - source.x * destination.width / source.width,
                                    destination.y - source.y * destination.height / source.height};
        compositor_.drawTexture(texture, source, matrix_ * place, color_, this->smoothing(smoothing));
    }

private:
    Compositor& compositor_;
    Matrix matrix_;
    ColorTransform color_;
    RenderPass pass_;
};

}  // namespace runtime
