/*
 * Stands in for the real compositor in tests of windows and GL contexts. A frame runs from
 * beginFrame, which clears the damaged part, to endFrame, which reads the whole picture back and
 * then presents it. Both need the window's context to be current. The other drawing calls do
 * nothing, and those that return a texture return null, so only clearing shows in the pixels.
 */
#pragma once
/// A compositor for machine tests that draws with GL only as far as clearing goes: it shows that a window's
/// context is current and real, counts frames, and reads back what it cleared.

#include <GLES2/gl2.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/machine/Window.h"
#include "runtime/render/Compositor.h"

namespace testing_machine {

class ClearingCompositor : public runtime::Compositor {
public:
    explicit ClearingCompositor(std::function<void()> present) : present_(std::move(present)) {}

    std::shared_ptr<runtime::Texture> createTexture(const runtime::Image&) override { return nullptr; }
    void updateTexture(runtime::Texture&, const runtime::Image&) override {}
    std::size_t textureBytes() const override { return 0; }

    void beginFrame(int width, int height, runtime::PixelRect damage, runtime::Rgba background) override
    {
        width_ = width;
        height_ = height;
        glViewport(0, 0, width, height);
        glEnable(GL_SCISSOR_TEST);
        // Damage is measured from the top, GL from the bottom, so y is turned over: in a window 40
        // high, damage at y 0 and 10 high starts at 40 - 0 - 10 = 30. The scissor is what limits
        // the clear, as glClear ignores the viewport.
        glScissor(damage.x, height - damage.y - damage.height, damage.width, damage.height);
        glClearColor(background.r / 255.f, background.g / 255.f, background.b / 255.f, background.a / 255.f);
        glClear(GL_COLOR_BUFFER_BIT);
        // Switched off again so that the limit does not carry over into later GL calls.
        glDisable(GL_SCISSOR_TEST);
    }
    void endFrame() override
    {
        ++frames;
        glFinish();
        // Read before presenting, because a buffer swap may leave the back buffer's contents
        // undefined.
        lastFrame = read();
        present_();
    }

    void drawTexture(const runtime::Texture&, const runtime::Rect&, const runtime::Matrix&,
                     const runtime::ColorTransform&, runtime::Smoothing) override
    {
    }
    void fillRect(const runtime::Rect&, const runtime::Matrix&, runtime::Rgba) override {}
    void beginLayer(runtime::PixelRect) override {}
    std::shared_ptr<runtime::Texture> endLayer() override { return nullptr; }
    std::shared_ptr<runtime::Texture> applyFilters(const runtime::Texture&, const runtime::FilterList&, double,
                                                   runtime::Point&) override
    {
        return nullptr;
    }
    void drawMasked(const runtime::Texture&, const runtime::Texture&, runtime::PixelRect) override {}
    void pushClip(runtime::PixelRect) override {}
    void popClip() override {}
    // Always empty; tests look at lastFrame instead.
    runtime::Image readPixels() override { return {}; }

    int frames = 0;
    /// The last frame's pixels, top row first.
    std::vector<runtime::Rgba> lastFrame;
    int width() const { return width_; }

    static runtime::CompositorFactory factory()
    {
        return [](runtime::FramePresenter present) {
            // Only the presenter's whole-frame function is kept, even when the damage was smaller
            // than the window.
            return std::make_unique<ClearingCompositor>(std::move(present.whole));
        };
    }

private:
    std::vector<runtime::Rgba> read() const
    {
        std::vector<runtime::Rgba> bottomUp(static_cast<std::size_t>(width_) * height_);
        // GL writes four bytes per pixel straight into the vector, which relies on Rgba being
        // exactly its four byte channels in the order r, g, b, a.
        glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
        std::vector<runtime::Rgba> topDown(bottomUp.size());
        for (int y = 0; y < height_; ++y) {
            // GL hands back the bottom row first. With a height of 40, row 0 of the result is
            // copied from row 39 and row 39 from row 0.
            std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>(height_ - 1 - y) * width_, width_,
                        topDown.begin() + static_cast<std::ptrdiff_t>(y) * width_);
        }
        return topDown;
    }

    std::function<void()> present_;
    // Set by beginFrame, and needed by read to know how much to fetch.
    int width_ = 0;
    int height_ = 0;
};

}  // namespace testing_machine
