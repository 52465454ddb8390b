/*
 * Lets a test look at drawing calls instead of pixels. Textures keep their image, draws and fills
 * are appended in call order, and counters tell how often a texture was made or updated. Layers,
 * filters, masks and clips are accepted without effect, and calls that should return a result give
 * null or an empty image.
 */
#pragma once
/// A compositor that keeps what it is asked to draw: the textures made and updated, and the rectangles filled.

#include <memory>
#include <vector>

#include "runtime/render/Compositor.h"

namespace runtime::testing {

class RecordedTexture : public Texture {
public:
    explicit RecordedTexture(Image pixels) : image(std::move(pixels)) {}
    int width() const override { return image.width(); }
    int height() const override { return image.height(); }
    Image image;
};

class RecordingCompositor : public Compositor {
public:
    struct Fill {
        Rect rect;
        Matrix matrix;
        Rgba color;
    };
    // Holds a plain pointer, so `texture` may be followed just as long as its owner keeps the
    // texture alive.
    struct Draw {
        const Texture* texture;
        Rect source;
        Matrix matrix;
    };

    std::shared_ptr<Texture> createTexture(const Image& image) override
    {
        ++created;
        auto texture = std::make_shared<RecordedTexture>(image);
        // Kept as a weak pointer, so the list does not prolong the texture's life and expired()
        // shows that its owners let go.
        textures.push_back(texture);
        return texture;
    }
    void updateTexture(Texture& texture, const Image& image) override
    {
        ++updated;
        // The cast relies on the texture having come from createTexture above; one from another
        // compositor must not be passed.
        static_cast<RecordedTexture&>(texture).image = image;
    }
    std::size_t textureBytes() const override { return 0; }
    void beginFrame(int, int, PixelRect, Rgba) override {}
    void endFrame() override {}
    void drawTexture(const Texture& texture, const Rect& source, const Matrix& matrix, const ColorTransform&,
                     Smoothing) override
    {
        draws.push_back({&texture, source, matrix});
    }
    void fillRect(const Rect& rect, const Matrix& matrix, Rgba color) override
    {
        fills.push_back({rect, matrix, color});
    }
    void beginLayer(PixelRect) override {}
    std::shared_ptr<Texture> endLayer() override { return nullptr; }
    std::shared_ptr<Texture> applyFilters(const Texture&, const FilterList&, double, Point&) override
    {
        return nullptr;
    }
    void drawMasked(const Texture&, const Texture&, PixelRect) override {}
    void pushClip(PixelRect) override {}
    void popClip() override {}
    Image readPixels() override { return {}; }

    /// The image of the texture drawn last.
    const Image& lastDrawn() const { return static_cast<const RecordedTexture*>(draws.back().texture)->image; }

    // Leaves the counters and `textures` alone, so they add up over several renderings.
    void clear()
    {
        draws.clear();
        fills.clear();
    }

    int created = 0;
    int updated = 0;
    std::vector<std::weak_ptr<RecordedTexture>> textures;
    std::vector<Draw> draws;
    std::vector<Fill> fills;
};

}  // namespace runtime::testing
