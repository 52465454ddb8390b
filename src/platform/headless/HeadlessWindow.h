#pragma once
/// A window of the headless machine: a GL ES 2 context of its own on an EGL pbuffer of the window's size, shown
/// nowhere. The size changes only when the app asks; full screen, the cursor and keep-awake are kept as they were
/// asked for, for a test to read. Contexts of one machine share their textures.

#include <cstdint>
#include <memory>
#include <string>

#include <EGL/egl.h>

#include "runtime/machine/Window.h"
#include "runtime/render/Compositor.h"

namespace platform::headless {

class OffscreenDisplay;

struct HeadlessWindowOptions {
    std::uint32_t id = 0;
    std::string title;
    int width = 1024;  // one pixel to the unit
    int height = 600;
    /// The context whose textures this one shares; none for the first window.
    EGLContext share = EGL_NO_CONTEXT;
};

class HeadlessWindow : public runtime::Window {
public:
    /// Makes the context current and the compositor in it; null, with the reason in `error`, when it cannot.
    static std::unique_ptr<HeadlessWindow> open(const OffscreenDisplay& display, const HeadlessWindowOptions& options,
                                                const runtime::CompositorFactory& compositor, std::string& error);

    class OpenKey {
        friend class HeadlessWindow;
        OpenKey() = default;
    };
    HeadlessWindow(OpenKey, const OffscreenDisplay& display, const HeadlessWindowOptions& options);
    ~HeadlessWindow() override;
    HeadlessWindow(const HeadlessWindow&) = delete;
    HeadlessWindow& operator=(const HeadlessWindow&) = delete;

    std::uint32_t id() const override { return id_; }
    int width() const override { return width_; }
    int height() const override { return height_; }
    int pixelWidth() const override { return width_; }
    int pixelHeight() const override { return height_; }

    runtime::Compositor& compositor() override { return *compositor_; }
    void makeCurrent() override;

    void setTitle(const std::string& title) override { title_ = title; }
    void resize(int width, int height) override;
    void raise() override {}
    void close() override;

    void setFullScreen(bool on) override { fullScreen_ = on; }
    bool fullScreen() const override { return fullScreen_; }
    void setCursor(runtime::Cursor cursor) override { cursor_ = cursor; }
    void setKeepAwake(bool on) override { keepAwake_ = on; }
    void setOrientation(runtime::Orientation) override {}

    const std::string& title() const { return title_; }
    runtime::Cursor cursor() const { return cursor_; }
    bool keepAwake() const { return keepAwake_; }
    bool closed() const { return context_ == EGL_NO_CONTEXT; }
    EGLContext context() const { return context_; }

private:
    const OffscreenDisplay& offscreen_;
    EGLDisplay display_;
    EGLSurface surface_ = EGL_NO_SURFACE;
    EGLContext context_ = EGL_NO_CONTEXT;
    std::unique_ptr<runtime::Compositor> compositor_;
    std::uint32_t id_;
    std::string title_;
    int width_;
    int height_;
    bool fullScreen_ = false;
    bool keepAwake_ = false;
    runtime::Cursor cursor_ = runtime::Cursor::Arrow;
};

}  // namespace platform::headless
