#pragma once
/// The texture a `Graphics` drawing was rasterised into, made at the pixel scale it is drawn at and made again
/// only when the drawing changes or that scale moves noticeably (a zoom), so vector art stays sharp and cheap.

#include <cstdint>
#include <memory>

#include "runtime/render/Compositor.h"
#include "runtime/render/Geometry.h"

namespace runtime {

class Graphics;
class RenderContext;

class GraphicsRaster {
public:
    /// Raster scales within this factor of the one wanted are kept.
    static constexpr double SCALE_TOLERANCE = 1.25;
    /// No side of a raster grows past this many pixels; larger art is drawn softer instead.
    static constexpr int MAX_SIDE = 4096;

    void draw(const Graphics& graphics, const RenderContext& context);
    /// Gives the texture back (the object left the stage).
    void release() { texture_.reset(); }
    bool holdsTexture() const { return texture_ != nullptr; }

private:
    bool fits(const Graphics& graphics, const RenderContext& context, double scale) const;

    std::shared_ptr<Texture> texture_;
    const Compositor* compositor_ = nullptr;
    std::uint64_t version_ = 0;
    double scale_ = 0;
    Rect area_;
    /// The drawing's bounds at the raster's version, so that a kept raster needs no walk over the paths.
    Rect bounds_;
};

}  // namespace runtime
