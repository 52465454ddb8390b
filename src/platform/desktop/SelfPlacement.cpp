/*
 * Moves and sizes an X11 window directly through Xlib, and only where no window manager is found.
 * `fill` saves the current geometry before it covers the screen, and `restore` puts that geometry
 * back. The saved rectangle is also the sign that the window has moved itself: without it,
 * `restore` does nothing.
 */
#include "platform/desktop/SelfPlacement.h"

#include <SDL2/SDL_syswm.h>
#include <X11/Xatom.h>

namespace platform::desktop {

std::optional<SelfPlacement> SelfPlacement::find(SDL_Window* window)
{
    SDL_SysWMinfo info;
    // SDL reads this version to know which layout of the structure the caller has, so it is filled
    // in before the query.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
        return std::nullopt;
    }
    return SelfPlacement(info.info.x11.display, info.info.x11.window);
}

bool SelfPlacement::managed() const
{
    // A window manager that follows the desktop conventions names its own window on the root window.
    auto* display = static_cast<Display*>(display_);
    // True asks for the atom only if it already exists; when no client has ever made it, no window
    // manager can have set the property.
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) {
        return false;
    }
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* value = nullptr;
    const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                          &format, &count, &after, &value);
    const bool named = status == Success && type == XA_WINDOW && count == 1;
    if (value != nullptr) {
        XFree(value);
    }
    return named;
}

void SelfPlacement::fill(const SDL_Rect& screen)
{
    if (managed()) {
        return;
    }
    auto* display = static_cast<Display*>(display_);
    Window root = None;
    int x = 0;
    int y = 0;
    unsigned int width = 0;
    unsigned int height = 0;
    unsigned int border = 0;
    unsigned int depth = 0;
    // Zero means the query failed. Without a geometry to go back to, the window is left as it is.
    if (XGetGeometry(display, window_, &root, &x, &y, &width, &height, &border, &depth) == 0) {
        return;
    }
    // Without a window manager the window's parent is the root, so its position is already in screen pixels.
    if (!before_) {
        // Only the first of several fills is remembered: an 800 by 600 window filled twice still
        // goes back to 800 by 600, not to the screen's size.
        before_ = SDL_Rect{x, y, static_cast<int>(width), static_cast<int>(height)};
    }
    place(screen);
}

void SelfPlacement::restore()
{
    if (!before_) {
        return;
    }
    const SDL_Rect where = *before_;
    // Cleared so that a second `restore` moves nothing and the next `fill` records a fresh
    // position.
    before_.reset();
    place(where);
}

void SelfPlacement::place(const SDL_Rect& where) const
{
    auto* display = static_cast<Display*>(display_);
    XMoveResizeWindow(display, window_, where.x, where.y, static_cast<unsigned int>(where.w),
                      static_cast<unsigned int>(where.h));
    XSync(display, False);
}

}  // namespace platform::desktop
