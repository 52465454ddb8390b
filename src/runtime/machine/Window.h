#pragma once
/// A window of the machine with a compositor that draws into it. The stage draws into the main window; the
/// desktop test console opens a second one.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "runtime/display/StageWindow.h"
#include "runtime/render/Compositor.h"

namespace runtime {

/// Makes the compositor of a window, once the window's GL ES 2 context is current. `present` shows a finished
/// frame, all of it or only what changed; the compositor calls it at the end of each frame.
using CompositorFactory = std::function<std::unique_ptr<Compositor>(FramePresenter present)>;

class Window : public StageWindow {
public:
    virtual std::uint32_t id() const = 0;

    /// Draws into this window. The compositor's frame ends by showing it.
    virtual Compositor& compositor() = 0;
    /// Makes this window the one that drawing goes to; the run loop calls it before each frame it draws here.
    virtual void makeCurrent() = 0;

    virtual void setTitle(const std::string& title) = 0;
    /// Asks for another size, in logical units. The machine reports the change as a resize once it has happened.
    virtual void resize(int width, int height) = 0;
    /// Brings the window in front of the others (the console, once it is filled).
    virtual void raise() = 0;
    virtual void close() = 0;
};

}  // namespace runtime
