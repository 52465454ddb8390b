/*
 * Runs one window's EGL life: a pbuffer surface, a context and a compositor, made in that order by
 * open and released by close. The context handle doubles as the open or closed state, which
 * makeCurrent, resize and close all test. The current context belongs to the thread, not to a
 * window, so each method that changes it affects the other windows too. The display is held by
 * reference and must outlive the window, since resize takes its configuration from there.
 */
#include "platform/headless/HeadlessWindow.h"

#include "platform/common/LeakCheck.h"
#include "platform/headless/OffscreenDisplay.h"

namespace platform::headless {

namespace {

EGLSurface pbufferOf(const OffscreenDisplay& display, int width, int height)
{
    const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    return eglCreatePbufferSurface(display.display(), display.config(), size);
}

}  // namespace

std::unique_ptr<HeadlessWindow> HeadlessWindow::open(const OffscreenDisplay& display,
                                                     const HeadlessWindowOptions& options,
                                                     const runtime::CompositorFactory& compositor, std::string& error)
{
    if (options.width < 1 || options.height < 1) {
        error = "a window needs a size of at least one pixel";
        return nullptr;
    }
    // The window exists before its EGL objects, so that on any early return below its destructor
    // frees just what was made: after a failed context, only the surface.
    auto window = std::make_unique<HeadlessWindow>(OpenKey{}, display, options);
    window->surface_ = pbufferOf(display, options.width, options.height);
    if (window->surface_ == EGL_NO_SURFACE) {
        error = eglFailure("cannot make an offscreen surface");
        return nullptr;
    }
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    window->context_ = eglCreateContext(display.display(), display.config(), options.share, version);
    if (window->context_ == EGL_NO_CONTEXT) {
        error = eglFailure("cannot make an OpenGL ES 2 context");
        return nullptr;
    }
    // The context must be current before the compositor is made, since that is where its GL
    // objects go.
    if (!eglMakeCurrent(display.display(), window->surface_, window->surface_, window->context_)) {
        error = eglFailure("cannot draw with the new context");
        return nullptr;
    }
    // A pbuffer shows nothing and keeps what it holds, so a finished frame needs no swap and only its change
    // is copied.
    window->compositor_ = compositor(runtime::FramePresenter{[] {}, [](runtime::PixelRect, runtime::PixelRect) {}});
    if (!window->compositor_) {
        error = "cannot make a compositor for the window";
        return nullptr;
    }
    return window;
}

HeadlessWindow::HeadlessWindow(OpenKey, const OffscreenDisplay& display, const HeadlessWindowOptions& options)
    : offscreen_(display), display_(display.display()), id_(options.id), title_(options.title), width_(options.width),
      height_(options.height)
{
}

HeadlessWindow::~HeadlessWindow()
{
    close();
}

void HeadlessWindow::makeCurrent()
{
    // Does nothing for a closed window or when the context is already current.
    if (context_ != EGL_NO_CONTEXT && eglGetCurrentContext() != context_) {
        eglMakeCurrent(display_, surface_, surface_, context_);
    }
}

void HeadlessWindow::resize(int width, int height)
{
    if (closed() || width < 1 || height < 1 || (width == width_ && height == height_)) {
        return;
    }
    // What was drawn into the default framebuffer goes with the old pbuffer; the compositor's own frame stays.
    const EGLSurface resized = pbufferOf(offscreen_, width, height);
    if (resized == EGL_NO_SURFACE) {
        return;
    }
    // Rebinds only if this context is the current one; otherwise resizing would take the thread
    // away from another window.
    const bool current = eglGetCurrentContext() == context_;
    if (current) {
        eglMakeCurrent(display_, resized, resized, context_);
    }
    eglDestroySurface(display_, surface_);
    surface_ = resized;
    width_ = width;
    height_ = height;
}

void HeadlessWindow::close()
{
    // Each handle is reset once released, so the destructor can call this again after an explicit
    // close, or on a window only half opened.
    if (context_ != EGL_NO_CONTEXT) {
        common::checkLeaksBeforeGlGoes();
        // The compositor lets go of its GL objects in its own context.
        eglMakeCurrent(display_, surface_, surface_, context_);
        compositor_.reset();
        // EGL puts off destroying a context while it is current, so it is released first.
        // Afterwards the thread has no current context, and another window needs makeCurrent
        // before it draws.
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display_, context_);
        context_ = EGL_NO_CONTEXT;
    }
    if (surface_ != EGL_NO_SURFACE) {
        eglDestroySurface(display_, surface_);
        surface_ = EGL_NO_SURFACE;
    }
}

}  // namespace platform::headless
