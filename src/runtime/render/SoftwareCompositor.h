#pragma once
/// The compositor on the CPU, into an image: exact and simple, the reference that the GL back end is held to,
/// and the back end of machines without GL. It samples, transforms colour, filters and blends as the GL back
/// end's shaders do.

#include <memory>
#include <vector>

#include "runtime/render/Compositor.h"

namespace runtime {

class SoftwareCompositor final : public Compositor {
public:
    SoftwareCompositor();

    std::shared_ptr<Texture> createTexture(const Image& image) override;
    void updateTexture(Texture& texture, const Image& image) override;
    std::size_t textureBytes() const override;

    void beginFrame(int width, int height, PixelRect damage, Rgba background) override;
    void endFrame() override;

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

    Image readPixels() override;

private:
    /// The frame or a layer: its pixels, the frame area they cover, and its clips (each already intersected
    /// with the one below it).
    struct Target {
        Image image;
        PixelRect area;
        std::vector<PixelRect> clips;
    };

    Target& current();
    std::shared_ptr<Texture> wrap(Image image);

    Image frame_;
    std::vector<Target> targets_;
    /// Bytes held by live textures, shared with them so that each can take its share back when it goes.
    std::shared_ptr<std::size_t> liveBytes_;
};

}  // namespace runtime
