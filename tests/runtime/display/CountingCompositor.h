/*
 * Wraps the software compositor so that real pixels are still drawn while tests can see how much
 * work the display tree asked for. Each call is passed on to the inner compositor, and a few of
 * them first raise a public counter or record the damage rectangle. The counters run on from
 * construction, so a test that wants the cost of one step compares values before and after it.
 */
#pragma once
/// The CPU compositor, counting what the display tree asks of it: frames, layers, filter runs, the last damage.

#include "runtime/render/SoftwareCompositor.h"

namespace runtime::testing {

class CountingCompositor : public Compositor {
public:
    std::shared_ptr<Texture> createTexture(const Image& image) override
    {
        ++texturesMade;
        return inner_.createTexture(image);
    }
    // Updates leave texturesMade alone, which lets a test tell a reused texture from a newly made
    // one.
    void updateTexture(Texture& texture, const Image& image) override { inner_.updateTexture(texture, image); }
    std::size_t textureBytes() const override { return inner_.textureBytes(); }

    void beginFrame(int width, int height, PixelRect damage, Rgba background) override
    {
        // Replaced at each begin, so the value can still be read after the frame has ended.
        lastDamage = damage;
        inner_.beginFrame(width, height, damage, background);
    }
    void endFrame() override
    {
        // Counted at the end, so a frame that was begun but not finished does not show.
        ++frames;
        inner_.endFrame();
    }

    void drawTexture(const Texture& texture, const Rect& source, const Matrix& matrix, const ColorTransform& color,
                     Smoothing smoothing) override
    {
        inner_.drawTexture(texture, source, matrix, color, smoothing);
    }
    void fillRect(const Rect& rect, const Matrix& matrix, Rgba color) override { inner_.fillRect(rect, matrix, color); }

    void beginLayer(PixelRect area) override
    {
        ++layers;
        inner_.beginLayer(area);
    }
    std::shared_ptr<Texture> endLayer() override { return inner_.endLayer(); }
    std::shared_ptr<Texture> applyFilters(const Texture& input, const FilterList& filters, double pixelScale,
                                          Point& origin) override
    {
        // Counts calls and not filters: a list of three filters adds one.
        ++filterRuns;
        return inner_.applyFilters(input, filters, pixelScale, origin);
    }
    void drawMasked(const Texture& content, const Texture& mask, PixelRect area) override
    {
        inner_.drawMasked(content, mask, area);
    }

    void pushClip(PixelRect area) override { inner_.pushClip(area); }
    void popClip() override { inner_.popClip(); }

    Image readPixels() override { return inner_.readPixels(); }

    int frames = 0;
    int filterRuns = 0;
    int layers = 0;
    int texturesMade = 0;
    PixelRect lastDamage;

private:
    SoftwareCompositor inner_;
};

}  // namespace runtime::testing
