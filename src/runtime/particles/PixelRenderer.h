#pragma once
/// Draws the particles of its emitters as single pixels of their colour into a canvas of a fixed size, once a
/// frame, after running the canvas filters over what the frames before left there. The canvas's origin is the
/// emitters' origin, one pixel to a stage unit. A bitmap of `picture()` shows it.

#include <memory>
#include <vector>

#include "runtime/display/Picture.h"
#include "runtime/particles/CanvasFilters.h"
#include "runtime/particles/Emitter.h"
#include "runtime/render/Image.h"
#include "runtime/time/Scheduler.h"

namespace runtime {

class PixelRenderer {
public:
    PixelRenderer(Scheduler& scheduler, int width, int height);
    PixelRenderer(const PixelRenderer&) = delete;
    PixelRenderer& operator=(const PixelRenderer&) = delete;

    void addEmitter(const Ref<Emitter>& emitter);
    void removeEmitter(const Emitter& emitter);
    void addFilter(const CanvasFilter& filter) { filters_.add(filter); }

    /// One frame: the emitters step up to it, the filters run, the particles are drawn.
    void renderFrame(const FrameTime& frame);

    const Image& canvas() const { return canvas_; }
    /// The canvas as a picture; it takes each frame's pixels as they are drawn.
    const Ref<Picture>& picture() const { return picture_; }

private:
    /// Whether anything is left to draw or to fade.
    bool busy() const;

    Image canvas_;
    Ref<Picture> picture_;
    std::vector<Weak<Emitter>> emitters_;
    CanvasFilters filters_;
    bool blank_ = true;
    FrameHook hook_;
};

}  // namespace runtime
