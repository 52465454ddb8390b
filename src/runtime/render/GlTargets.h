#pragma once
/// Where the GL back end draws: the frame's framebuffer with the layers open over it, each with its own clips,
/// and the GL state (framebuffer, viewport, blending, scissor) that drawing into the innermost one needs.

#include <vector>

#include "runtime/render/Geometry.h"
#include "runtime/render/GlTexture.h"

namespace runtime {

class GlTargets {
public:
    explicit GlTargets(GlResources& resources) : resources_(resources) {}

    /// Starts drawing into `frame` (the persistent one), covering `size`, limited to `damage`.
    void start(const GlSurface& frame, PixelRect size, PixelRect damage);
    /// Ends the frame; layers left open are dropped, back to the pool.
    void finish();
    bool active() const { return !targets_.empty(); }

    /// The frame area that the innermost target covers, and the part of it that drawing may touch.
    PixelRect area() const { return current().area; }
    PixelRect clip() const { return current().clips.back(); }

    /// Opens a transparent layer over `area`, unclipped; its surface comes from the pool.
    void openLayer(PixelRect area);
    /// Closes the innermost layer and hands over its surface (empty for a layer of no pixels).
    GlSurface closeLayer();

    void pushClip(PixelRect area);
    void popClip();

    /// Makes the innermost target the one drawn into again, after something else bound its own.
    void bind() const;

private:
    struct Target {
        GlSurface surface;
        PixelRect area;
        std::vector<PixelRect> clips;  // each already intersected with the one below it
    };

    const Target& current() const;
    void applyScissor() const;

    GlResources& resources_;
    GLuint frameBuffer_ = 0;
    std::vector<Target> targets_;
};

}  // namespace runtime
