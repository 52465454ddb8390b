#pragma once
/// A small compositor that paints into images on the CPU: nearest-pixel quads with colour transforms, clips,
/// layers, masks, and a halo in place of each filter that spreads content by the filter's margin. Enough to see
/// what the display tree draws, and where.

#include <memory>
#include <vector>

#include "runtime/render/Compositor.h"

namespace runtime::testing {

class TestCompositor : public Compositor {
public:
    std::shared_ptr<Texture> createTexture(const Image& image) override;
    void updateTexture(Texture& texture, const Image& image) override;
    std::size_t textureBytes() const override;

    void beginFrame(int width, int height, PixelRect damage, Rgba background) override;
    void endFrame() override { ++frames; }

    void drawTexture(const Texture& texture, const Rect& source, const Matrix& matrix, const ColorTransform& color,
                     Smoothing smoothing) override;
    void fillRect(const Rect& rect, const Matrix& matrix, Rgba color) override;

    void beginLayer(PixelRect area) override;
    std::shared_ptr<Texture> endLayer() override;
    std::shared_ptr<Texture> applyFilters(const Texture& input, const FilterList& filters, double pixelScale,
                                          Point& origin) override;
    void drawMasked(const Texture& content, const Texture& mask, PixelRect area) override;

    void pushClip(PixelRect area) override;
    void popClip() override;

    Image readPixels() override { return frame_; }

    int frames = 0;
    int filterRuns = 0;
    PixelRect lastDamage;

private:
    struct Target {
        Image* image;
        PixelRect area;  // where the target lies in frame pixels
        std::vector<PixelRect> clips;
    };

    Target& target() { return targets_.back(); }
    void blend(int x, int y, Rgba source);

    Image frame_;
    std::vector<std::unique_ptr<Image>> layers_;
    std::vector<Target> targets_;
    std::vector<std::weak_ptr<Texture>> textures_;
};

}  // namespace runtime::testing
