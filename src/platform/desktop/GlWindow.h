#pragma once
/// A machine window made of an SDL window and a GL ES 2 context of its own. Contexts share their textures, so
/// that a texture released while another window's context is current is still released in the right place.

#include <memory>
#include <optional>
#include <string>

#include <SDL2/SDL.h>

#include "platform/desktop/SelfPlacement.h"
#include "platform/desktop/SubBufferCopy.h"
#include "runtime/machine/Window.h"
#include "runtime/render/Compositor.h"

namespace platform::desktop {

struct WindowOptions {
    std::string title;
    int width = 1024;  // logical units
    int height = 600;
    bool resizable = true;
    /// A tool window beside the main one (the test console): not in the task bar, where the system allows.
    bool utility = false;
    /// Swaps wait for the screen's refresh; only the main window asks, so that two windows do not halve its rate.
    bool vsync = true;
};

class GlWindow : public runtime::Window {
public:
    /// Opens the window with its context and compositor; null, with the reason in `error`, when it cannot.
    static std::unique_ptr<GlWindow> open(const WindowOptions& options, const runtime::CompositorFactory& compositor,
                                          std::string& error);

    /// Only `open` can make the key, so only `open` makes windows.
    class OpenKey {
        friend class GlWindow;
        OpenKey() = default;
    };
    explicit GlWindow(OpenKey) {}
    ~GlWindow() override;
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    std::uint32_t id() const override { return SDL_GetWindowID(window_); }
    int width() const override;
    int height() const override;
    int pixelWidth() const override;
    int pixelHeight() const override;

    runtime::Compositor& compositor() override { return *compositor_; }
    void makeCurrent() override;

    void setTitle(const std::string& title) override;
    void raise() override;
    void setFullScreen(bool on) override;
    bool fullScreen() const override;
    void setCursor(runtime::Cursor cursor) override;
    void setKeepAwake(bool on) override;
    void setOrientation(runtime::Orientation) override {}
    void resize(int width, int height) override;
    void close() override;

    bool closed() const { return window_ == nullptr; }

private:
    /// Where the window shows parts of frames: shows the whole frame again when the system has lost what it
    /// showed, and swaps once when the window's size changes.
    static int onWindowEvent(void* self, SDL_Event* event);
    void showPart(const runtime::PixelRect& area, const runtime::PixelRect& frame);

    SDL_Window* window_ = nullptr;
    /// Present where frames are shown only where they changed; the window then never swaps.
    std::optional<SubBufferCopy> partCopy_;
    /// The last frame shown in part: what the back buffer holds.
    runtime::PixelRect shownFrame_;
    /// Present on X11, where the window fills the screen itself when no window manager does it.
    std::optional<SelfPlacement> placement_;
    SDL_GLContext context_ = nullptr;
    std::unique_ptr<runtime::Compositor> compositor_;
    SDL_Cursor* cursor_ = nullptr;
    runtime::Cursor cursorKind_ = runtime::Cursor::Arrow;
};

}  // namespace platform::desktop
