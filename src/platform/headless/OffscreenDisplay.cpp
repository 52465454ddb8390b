#include "platform/headless/OffscreenDisplay.h"

#include <cstdlib>

#include <EGL/eglext.h>
#include <fmt/format.h>

namespace platform::headless {

bool OffscreenDisplay::open(std::string& error)
{
    // The same software rasteriser on every machine, GPU or not, so that recorded pixels compare.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    // One display serves the whole process and is never terminated: terminating it would end the contexts of
    // any other machine living in the same process.
    display_ = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display_ == EGL_NO_DISPLAY) {
        error = eglFailure("cannot open an offscreen EGL display");
        return false;
    }
    EGLint major = 0;
    EGLint minor = 0;
    if (!eglInitialize(display_, &major, &minor)) {
        error = eglFailure("cannot start EGL");
        return false;
    }
    const EGLint wanted[] = {EGL_SURFACE_TYPE,
                             EGL_PBUFFER_BIT,
                             EGL_RENDERABLE_TYPE,
                             EGL_OPENGL_ES2_BIT,
                             EGL_RED_SIZE,
                             8,
                             EGL_GREEN_SIZE,
                             8,
                             EGL_BLUE_SIZE,
                             8,
                             EGL_ALPHA_SIZE,
                             8,
                             EGL_NONE};
    EGLint found = 0;
    if (!eglChooseConfig(display_, wanted, &config_, 1, &found) || found < 1) {
        error = eglFailure("no EGL configuration draws GL ES 2 offscreen");
        return false;
    }
    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
        error = eglFailure("EGL cannot draw GL ES");
        return false;
    }
    return true;
}

std::string eglFailure(const std::string& what)
{
    return fmt::format("{} (EGL error {:#x})", what, eglGetError());
}

}  // namespace platform::headless
