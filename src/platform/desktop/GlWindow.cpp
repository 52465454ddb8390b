#include "platform/desktop/GlWindow.h"

#include "platform/common/LeakCheck.h"
#include "runtime/render/Compositor.h"

namespace platform::desktop {

namespace {

SDL_SystemCursor systemCursor(runtime::Cursor cursor)
{
    switch (cursor) {
    case runtime::Cursor::Hand:
        return SDL_SYSTEM_CURSOR_HAND;
    case runtime::Cursor::Text:
        return SDL_SYSTEM_CURSOR_IBEAM;
    case runtime::Cursor::Arrow:
        break;
    }
    return SDL_SYSTEM_CURSOR_ARROW;
}

}  // namespace

std::unique_ptr<GlWindow> GlWindow::open(const WindowOptions& options, const runtime::CompositorFactory& compositor,
                                         std::string& error)
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The compositor keeps its frame in a framebuffer of its own; the window's needs neither depth nor stencil.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) {
        flags |= SDL_WINDOW_RESIZABLE;
    }
    if (options.utility) {
        flags |= SDL_WINDOW_UTILITY;
    }
    auto window = std::make_unique<GlWindow>(OpenKey{});
    window->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options.width, options.height, flags);
    if (!window->window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    window->context_ = SDL_GL_CreateContext(window->window_);
    if (!window->context_) {
        error = std::string("cannot make an OpenGL ES 2 context: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GL_MakeCurrent(window->window_, window->context_);
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    SDL_Window* sdl = window->window_;
    runtime::FramePresenter present{[sdl] { SDL_GL_SwapWindow(sdl); }, {}};
    window->placement_ = SelfPlacement::find(sdl);
    window->partCopy_ = SubBufferCopy::find(sdl);
    if (window->partCopy_) {
        present.part = [shown = window.get()](runtime::PixelRect area, runtime::PixelRect frame) {
            shown->showPart(area, frame);
        };
        SDL_AddEventWatch(&GlWindow::onWindowEvent, window.get());
    }
    window->compositor_ = compositor(std::move(present));
    if (!window->compositor_) {
        error = "cannot make a compositor for the window";
        return nullptr;
    }
    return window;
}

GlWindow::~GlWindow()
{
    close();
}

void GlWindow::showPart(const runtime::PixelRect& area, const runtime::PixelRect& frame)
{
    shownFrame_ = frame;
    if (area == frame) {
        // A copy larger than the back buffer Mesa still has is an X error that ends the process, and a copy
        // does not tell it the window's size; a swap does. A whole frame costs the same either way.
        SDL_GL_SwapWindow(window_);
        return;
    }
    partCopy_->show(area, frame.height);
}

int GlWindow::onWindowEvent(void* self, SDL_Event* event)
{
    auto* window = static_cast<GlWindow*>(self);
    if (event->type != SDL_WINDOWEVENT || !window->window_ ||
        event->window.windowID != SDL_GetWindowID(window->window_)) {
        return 0;
    }
    const bool exposed = event->window.event == SDL_WINDOWEVENT_EXPOSED;
    const bool resized = event->window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
    if (!exposed && !resized) {
        return 0;
    }
    // This runs inside the event poll, so the context current before, maybe another window's, is current again
    // after.
    SDL_Window* const previousWindow = SDL_GL_GetCurrentWindow();
    const SDL_GLContext previousContext = SDL_GL_GetCurrentContext();
    window->makeCurrent();
    if (resized) {
        // Mesa learns a window's new size only at a swap, so that the next frame, a whole one, is drawn at it.
        SDL_GL_SwapWindow(window->window_);
        window->shownFrame_ = {};
    } else {
        // The back buffer still holds the whole of the last frame, which may be smaller than the window is now.
        window->partCopy_->show(window->shownFrame_, window->shownFrame_.height);
    }
    if (previousContext != window->context_) {
        SDL_GL_MakeCurrent(previousWindow, previousContext);
    }
    return 0;
}

int GlWindow::width() const
{
    int w = 0;
    if (window_) {
        SDL_GetWindowSize(window_, &w, nullptr);
    }
    return w;
}

int GlWindow::height() const
{
    int h = 0;
    if (window_) {
        SDL_GetWindowSize(window_, nullptr, &h);
    }
    return h;
}

int GlWindow::pixelWidth() const
{
    int w = 0;
    if (window_) {
        SDL_GL_GetDrawableSize(window_, &w, nullptr);
    }
    return w;
}

int GlWindow::pixelHeight() const
{
    int h = 0;
    if (window_) {
        SDL_GL_GetDrawableSize(window_, nullptr, &h);
    }
    return h;
}

void GlWindow::makeCurrent()
{
    if (window_ && SDL_GL_GetCurrentContext() != context_) {
        SDL_GL_MakeCurrent(window_, context_);
    }
}

void GlWindow::resize(int width, int height)
{
    if (window_ && width > 0 && height > 0) {
        SDL_SetWindowSize(window_, width, height);
    }
}

void GlWindow::setTitle(const std::string& title)
{
    if (window_) {
        SDL_SetWindowTitle(window_, title.c_str());
    }
}

void GlWindow::raise()
{
    if (window_) {
        SDL_RaiseWindow(window_);
    }
}

void GlWindow::setFullScreen(bool on)
{
    if (!window_) {
        return;
    }
    // The window takes the screen's size before SDL reports it, so that the frame drawn at it fits.
    SDL_Rect screen{};
    if (on && placement_ && SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &screen) == 0) {
        placement_->fill(screen);
    }
    SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!on && placement_) {
        placement_->restore();
    }
}

bool GlWindow::fullScreen() const
{
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void GlWindow::setCursor(runtime::Cursor cursor)
{
    if (cursor == cursorKind_ && cursor_) {
        return;
    }
    SDL_Cursor* next = SDL_CreateSystemCursor(systemCursor(cursor));
    if (!next) {
        return;
    }
    SDL_SetCursor(next);
    if (cursor_) {
        SDL_FreeCursor(cursor_);
    }
    cursor_ = next;
    cursorKind_ = cursor;
}

void GlWindow::setKeepAwake(bool on)
{
    if (on) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

void GlWindow::close()
{
    if (!window_) {
        return;
    }
    common::checkLeaksBeforeGlGoes();
    if (partCopy_) {
        SDL_DelEventWatch(&GlWindow::onWindowEvent, this);
        partCopy_.reset();
    }
    // The compositor lets go of its GL objects in its own context.
    if (context_) {
        SDL_GL_MakeCurrent(window_, context_);
    }
    compositor_.reset();
    if (context_) {
        SDL_GL_MakeCurrent(window_, nullptr);
        SDL_GL_DeleteContext(context_);
        context_ = nullptr;
    }
    if (cursor_) {
        SDL_SetCursor(SDL_GetDefaultCursor());
        SDL_FreeCursor(cursor_);
        cursor_ = nullptr;
    }
    SDL_DestroyWindow(window_);
    window_ = nullptr;
}

}  // namespace platform::desktop
