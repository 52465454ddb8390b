#pragma once
/// The GL ES 2 of the headless machine without any window system: Mesa's surfaceless EGL platform, drawn by its
/// software rasteriser, so that a run needs no display, no GPU and no window of any kind.

#include <string>

#include <EGL/egl.h>

namespace platform::headless {

class OffscreenDisplay {
public:
    /// Opens the display and picks the one configuration every window uses; false, with the reason in `error`,
    /// when this machine has no EGL that can make GL ES 2 contexts.
    bool open(std::string& error);

    EGLDisplay display() const { return display_; }
    EGLConfig config() const { return config_; }

private:
    EGLDisplay display_ = EGL_NO_DISPLAY;
    EGLConfig config_ = nullptr;
};

/// The reason for EGL's last failure, for a message.
std::string eglFailure(const std::string& what);

}  // namespace platform::headless
