#pragma once
/// What the display tree draws with. Everything on screen is a textured quad: pictures, and shapes and text
/// rasterised once into textures. Filters and masks work on offscreen layers. The GL back end draws into a
/// framebuffer of its own that persists between frames, so a frame may redraw only its damaged region.
///
/// Coordinates given to the compositor are target pixels; the display tree folds the stage's scale into the
/// matrices it passes. They stay the frame's inside layers too: a layer captures an area of the frame, and what
/// is drawn while it is open lands in it at the same frame pixels.
///
/// Every `Rgba` here is premultiplied, as in `Image`. Textures belong to the compositor that made them.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/render/ColorTransform.h"
#include "runtime/render/Filter.h"
#include "runtime/render/Geometry.h"
#include "runtime/render/Image.h"

namespace runtime {

/// How a window shows what its compositor finished in the window's own framebuffer.
struct FramePresenter {
    /// Shows all of it: the window swaps its buffers, after which what they hold is undefined.
    std::function<void()> whole;
    /// Shows only `area` (window pixels, top row first) of a frame that covers `frame`, and leaves the rest of the
    /// window and of its framebuffer as they were; empty where the window cannot. The frame's own size, not the
    /// window's, says where its rows are: just after a resize the window may already be larger than what was drawn.
    std::function<void(PixelRect area, PixelRect frame)> part;
};

/// Pixels that live with the compositor. Released when the last reference goes.
class Texture {
public:
    virtual ~Texture() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    /// Bytes it holds, for the driver's `stats`.
    std::size_t byteSize() const { return static_cast<std::size_t>(width()) * height() * 4; }
};

enum class Smoothing { Nearest, Linear };

/// Where pixels of an image go in a texture assembled of several parts: those of `from` land with their top-left
/// corner at (`x`, `y`).
struct ImagePart {
    PixelRect from;
    int x = 0;
    int y = 0;
};

class Compositor {
public:
    virtual ~Compositor() = default;

    virtual std::shared_ptr<Texture> createTexture(const Image& image) = 0;
    /// A texture of the pixels of `area` of `image`, which must lie within it: what `createTexture` makes of a copy
    /// of that part, which a back end that reads the part in place spares.
    virtual std::shared_ptr<Texture> createPartTexture(const Image& image, PixelRect area)
    {
        return createTexture(image.copy(area));
    }
    /// A texture of `width` x `height` holding the `parts` of `image`, each of which must lie within it and land
    /// within the texture. What no part covers holds no defined pixels: nothing may read it.
    virtual std::shared_ptr<Texture> createAssembledTexture(const Image& image, int width, int height,
                                                            const std::vector<ImagePart>& parts);
    virtual void updateTexture(Texture& texture, const Image& image) = 0;
    /// Bytes held by all live textures and layers, not counting the frame itself. Layers kept for reuse count
    /// too, until a whole frame has gone by without using them.
    virtual std::size_t textureBytes() const = 0;
    /// Of `textureBytes`, the layers that nobody holds, kept for reuse. Only a drawn frame lets them go, so a
    /// screen at rest, which draws none, keeps what the last frames gave back until something on it changes.
    virtual std::size_t pooledBytes() const { return 0; }
    /// Of `textureBytes`, the copies at half size that large textures keep once drawn so in two frames. Each goes
    /// with its texture or its pixels, but whether one is there says what was drawn lately, not what is alive: a
    /// picture shown again has a new texture, which keeps a copy only from the second frame that draws it so on.
    virtual std::size_t halfSizeBytes() const { return 0; }

    /// Starts a frame on a target of `size` pixels. Only `damage` is drawn; the rest keeps the last frame's
    /// pixels. The damaged area is cleared to `background` first.
    virtual void beginFrame(int width, int height, PixelRect damage, Rgba background) = 0;
    /// Ends the frame and shows it (on the window, or keeps it for `readPixels`).
    virtual void endFrame() = 0;

    /// Draws `source` (pixels of `texture`) through `matrix` (source pixels to target pixels).
    virtual void drawTexture(const Texture& texture, const Rect& source, const Matrix& matrix,
                             const ColorTransform& color, Smoothing smoothing) = 0;
    /// Fills a rectangle of target pixels, transformed by `matrix` (for plain fills and backgrounds).
    virtual void fillRect(const Rect& rect, const Matrix& matrix, Rgba color) = 0;

    /// Redirects drawing into a fresh transparent layer covering `area` of the frame. Clips and damage outside
    /// the layer do not reach into it, so that what it holds is the same whatever part of the frame is redrawn;
    /// clips pushed while it is open apply within it and end with it.
    virtual void beginLayer(PixelRect area) = 0;
    /// Ends the innermost layer and returns it, as a texture whose pixel (0, 0) is the area's top-left corner.
    virtual std::shared_ptr<Texture> endLayer() = 0;
    /// Ends the innermost layer as `endLayer` does, for a texture to be drawn at many frames to come: a back end
    /// may move it where it reads faster.
    virtual std::shared_ptr<Texture> endKeptLayer() { return endLayer(); }
    /// A new texture of `input` with `filters` applied in order; it grows by the filters' margin in pixels,
    /// `origin` gets how far its top-left corner lies above and left of the input's.
    virtual std::shared_ptr<Texture> applyFilters(const Texture& input, const FilterList& filters, double pixelScale,
                                                  Point& origin) = 0;
    /// Draws `content` masked by the alpha of `mask`, pixel for pixel; both cover the frame area `area`.
    virtual void drawMasked(const Texture& content, const Texture& mask, PixelRect area) = 0;

    /// Limits drawing to `area` until the matching `popClip`; clips nest by intersection.
    virtual void pushClip(PixelRect area) = 0;
    virtual void popClip() = 0;

    /// The pixels of the last finished frame.
    virtual Image readPixels() = 0;
};

}  // namespace runtime
