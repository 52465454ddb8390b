#pragma once
/// A window of the machine with a compositor that draws into it. The stage draws into the main window; the
/// desktop test console opens a second one.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace runtime {

class Compositor;

/// Makes the compositor of a window, once the window's GL ES 2 context is current. `present` shows a finished
/// frame (the window swaps its buffers); the compositor calls it at the end of each frame.
using CompositorFactory = std::function<std::unique_ptr<Compositor>(std::function<void()> present)>;

enum class Cursor { Arrow, Hand, Text };

class Window {
public:
    virtual ~Window() = default;

    virtual std::uint32_t id() const = 0;
    /// Size in logical units, and in pixels (larger on a high-density screen).
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual int pixelWidth() const = 0;
    virtual int pixelHeight() const = 0;

    /// Draws into this window. The compositor's frame ends by showing it.
    virtual Compositor& compositor() = 0;
    /// Makes this window the one that drawing goes to; the run loop calls it before each frame it draws here.
    virtual void makeCurrent() = 0;

    virtual void setTitle(const std::string& title) = 0;
    virtual void setFullScreen(bool on) = 0;
    virtual bool fullScreen() const = 0;
    virtual void setCursor(Cursor cursor) = 0;
    /// Keeps the screen from dimming while set.
    virtual void setKeepAwake(bool on) = 0;
    /// A request to turn the window; the desktop ignores it.
    virtual void setOrientation(bool landscape) = 0;
    virtual void close() = 0;
};

}  // namespace runtime
