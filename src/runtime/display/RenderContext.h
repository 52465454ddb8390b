#pragma once
/// What a display object sees while it draws its own content: the compositor, and where its local space lands.

#include "runtime/render/ColorTransform.h"
#include "runtime/render/Compositor.h"
#include "runtime/render/Geometry.h"

namespace runtime {

class RenderContext {
public:
    RenderContext(Compositor& compositor, const Matrix& matrix, const ColorTransform& color)
        : compositor_(compositor), matrix_(matrix), color_(color)
    {
    }

    Compositor& compositor() const { return compositor_; }
    /// Local units to target pixels.
    const Matrix& matrix() const { return matrix_; }
    const ColorTransform& color() const { return color_; }
    /// The context of a child placed by `placement` and coloured by `color` within this one.
    RenderContext within(const Matrix& placement, const ColorTransform& color) const
    {
        return RenderContext(compositor_, matrix_ * placement, color_ * color);
    }

    /// Target pixels per local unit: what a raster of this object needs to stay sharp.
    double pixelScale() const { return matrix_.maxScale(); }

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
        compositor_.drawTexture(texture, source, matrix_ * place, color_, smoothing);
    }

private:
    Compositor& compositor_;
    Matrix matrix_;
    ColorTransform color_;
};

}  // namespace runtime
