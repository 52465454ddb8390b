#pragma once
/// Textures of the GL back end, and what they share: the count of bytes they hold and a small pool of render
/// targets (a texture with a framebuffer drawing into it) that layers and filter passes reuse from frame to frame.

#include <GLES2/gl2.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/render/Compositor.h"

namespace runtime {

/// The GL names of a texture and, when something draws into it, of its framebuffer.
struct GlSurface {
    GLuint texture = 0;
    GLuint framebuffer = 0;
    int width = 0;
    int height = 0;
    /// Every pixel is fully opaque: drawn plainly, it hides what lies under it and needs no blending.
    bool opaque = false;

    std::size_t bytes() const { return static_cast<std::size_t>(width) * height * 4; }
};

class GlResources {
public:
    GlResources() = default;
    ~GlResources();
    GlResources(const GlResources&) = delete;
    GlResources& operator=(const GlResources&) = delete;

    /// Called before any texture or render target here is deleted or given new pixels, so that drawing gathered
    /// and not yet sent to GL goes first, with the pixels it was given.
    void beforeChange(std::function<void()> hook) { beforeChange_ = std::move(hook); }

    /// A texture of premultiplied pixels (of `area` of `image`, which must lie within it), counted until
    /// `destroyTexture`.
    GlSurface createTexture(const Image& image);
    GlSurface createTexture(const Image& image, PixelRect area);
    /// A texture of `width` x `height` holding the `parts` of `image` (see Compositor::createAssembledTexture).
    GlSurface createTexture(const Image& image, int width, int height, const std::vector<ImagePart>& parts);
    void replaceTexture(GlSurface& surface, const Image& image);
    void destroyTexture(GlSurface& surface);

    /// A plain texture, counted until `destroyTexture`, holding the pixels of `target`, a render target drawn
    /// into; the target goes back to the pool when `pooled`, else it is deleted. It binds the target's framebuffer
    /// and leaves it bound, or none once deleted: drawing gathered for the frame must have gone to GL before.
    GlSurface settle(GlSurface target, bool pooled);

    /// Counts `copy`, a texture made of another's pixels (its copy at half size), apart, until `destroyCopy`.
    void countCopy(const GlSurface& copy);
    void destroyCopy(GlSurface& copy);

    /// A render target of exactly this size, from the pool when one is free; its pixels are left as they were.
    GlSurface acquireTarget(int width, int height);
    void releaseTarget(GlSurface surface);
    /// Deletes the free targets that nobody took since the last trim.
    void trimPool();

    std::size_t bytes() const { return bytes_; }
    /// Of `bytes`, the free targets in the pool.
    std::size_t pooledBytes() const;
    /// Of `bytes`, the copies counted by `countCopy` and not destroyed yet.
    std::size_t copyBytes() const { return copyBytes_; }

private:
    /// Whether the context reads part of a wider image in place (GL_EXT_unpack_subimage).
    bool unpacksParts();
    void changing() const
    {
        if (beforeChange_) {
            beforeChange_();
        }
    }

    struct Pooled {
        GlSurface surface;
        bool taken = false;
    };

    /// `taken`: given back since the last trim, so in use lately and worth keeping.
    std::vector<Pooled> free_;
    std::function<void()> beforeChange_;
    /// What `unpacksParts` found, once asked.
    std::optional<bool> unpacksParts_;
    std::size_t bytes_ = 0;
    std::size_t copyBytes_ = 0;
};

/// Binds `surface` to the active texture unit, sampled as asked.
void bindSurface(const GlSurface& surface, Smoothing smoothing);

/// Creates a render target outside the pool (the persistent frame); it is not counted.
GlSurface createRenderTarget(int width, int height);
void destroyRenderTarget(GlSurface& surface);

class GlTexture final : public Texture {
public:
    /// `pooled`: the surface is a render target that goes back to the pool, else a plain texture.
    GlTexture(GlSurface surface, bool pooled, std::shared_ptr<GlResources> resources);
    ~GlTexture() override;
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    int width() const override { return surface_.width; }
    int height() const override { return surface_.height; }

    const GlSurface& surface() const { return surface_; }
    void replace(const Image& image);
    /// Binds it to the active texture unit, sampled as asked.
    void bind(Smoothing smoothing) const { bindSurface(surface_, smoothing); }

    /// Its copy at half size (GlHalfSize) drawn with `smoothing`, when it has one.
    const GlSurface* halfSize(Smoothing smoothing) const;
    /// Counts a draw in `frame` that its copy at half size could have served; true when the copy is worth making
    /// now. A layer changes at every frame, and a picture drawn in one frame only (on its way out) is not worth a
    /// copy; a picture drawn in parts (PiecedTexture) is drawn several times a frame.
    bool wantsHalfSize(std::uint64_t frame) const;
    /// Keeps `copy` as its copy at half size for `smoothing`, replacing any other; it goes with the pixels.
    void keepHalfSize(GlSurface copy, Smoothing smoothing) const;

private:
    void dropHalfSize() const;

    GlSurface surface_;
    bool pooled_;
    std::shared_ptr<GlResources> resources_;
    mutable GlSurface half_;
    mutable Smoothing halfSmoothing_ = Smoothing::Nearest;
    /// Frames that drew it where its copy could have served, and the last of them.
    mutable int halfFrames_ = 0;
    mutable std::uint64_t lastHalfFrame_ = 0;
};

}  // namespace runtime
