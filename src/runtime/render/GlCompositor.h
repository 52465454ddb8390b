#pragma once
/// The compositor on OpenGL ES 2. It draws into a framebuffer of its own that persists between frames, so that a
/// frame may redraw only its damage, and then shows that framebuffer through hooks that the platform gives: the
/// window swaps, or where it can, shows only the damage. It assumes no window: under an offscreen driver it keeps its
/// frames for `readPixels`. Layers and filter passes draw into render targets from a small pool; clips are scissor
/// rectangles.

#include <cstdint>
#include <functional>
#include <memory>

#include "runtime/render/Compositor.h"
#include "runtime/render/GlQuadBatch.h"
#include "runtime/render/GlTargets.h"
#include "runtime/render/GlTexture.h"

namespace runtime {

struct GlShaders;
class GlFilters;

class GlCompositor final : public Compositor {
public:
    /// Draws with the GL ES 2 context that is current, which must stay current and alive while this lives.
    /// `present`, when given, is called after each frame has been copied to the default framebuffer (only its
    /// damage, where the presenter can show a part); without it frames stay in the compositor's framebuffer.
    /// Throws std::runtime_error when the shaders are refused.
    explicit GlCompositor(FramePresenter present = {});
    ~GlCompositor() override;
    GlCompositor(const GlCompositor&) = delete;
    GlCompositor& operator=(const GlCompositor&) = delete;

    std::shared_ptr<Texture> createTexture(const Image& image) override;
    std::shared_ptr<Texture> createPartTexture(const Image& image, PixelRect area) override;
    std::shared_ptr<Texture> createAssembledTexture(const Image& image, int width, int height,
                                                    const std::vector<ImagePart>& parts) override;
    void updateTexture(Texture& texture, const Image& image) override;
    std::size_t textureBytes() const override;
    std::size_t pooledBytes() const override;
    std::size_t halfSizeBytes() const override;

    void beginFrame(int width, int height, PixelRect damage, Rgba background) override;
    void endFrame() override;

    void drawTexture(const Texture& texture, const Rect& source, const Matrix& matrix, const ColorTransform& color,
                     Smoothing smoothing) override;
    void fillRect(const Rect& rect, const Matrix& matrix, Rgba color) override;

    void beginLayer(PixelRect area) override;
    std::shared_ptr<Texture> endLayer() override;
    std::shared_ptr<Texture> endKeptLayer() override;
    std::shared_ptr<Texture> applyFilters(const Texture& input, const FilterList& filters, double pixelScale,
                                          Point& origin) override;
    void drawMasked(const Texture& content, const Texture& mask, PixelRect area) override;

    void pushClip(PixelRect area) override;
    void popClip() override;

    Image readPixels() override;

private:
    void present();
    /// The half-size copy of `texture` to draw instead of it, made now if it is worth it; null for none.
    const GlSurface* halfSizeOf(const GlTexture& texture, Smoothing smoothing);
    void drawSurface(const GlSurface& surface, const Rect& source, const Matrix& matrix, const ColorTransform& color,
                     Smoothing smoothing);

    FramePresenter present_;
    /// What the frame under way redraws, in window pixels.
    PixelRect damage_;
    /// Frames begun so far.
    std::uint64_t frames_ = 0;
    std::unique_ptr<GlShaders> shaders_;
    std::shared_ptr<GlResources> resources_;
    std::unique_ptr<GlFilters> filters_;
    /// The persistent frame, kept between frames.
    GlSurface canvas_;
    GlTargets targets_;
    /// Quads gathered for one draw; sent before anything else changes GL state.
    GlQuadBatch batch_;
};

}  // namespace runtime
