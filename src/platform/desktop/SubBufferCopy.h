#pragma once
/// Shows part of a window's back buffer, leaving the rest of the window and the back buffer as they are: Mesa's
/// copy-sub-buffer extension of GLX. A software renderer sends every shown pixel over to the X server, so a frame
/// that changed a small part of the window costs a small copy instead of the whole window. Found only where it
/// pays: an X11 window whose context renders in software. A GPU's swap is cheap and waits for the screen's
/// refresh, which this copy does not.

#include <optional>

#include <SDL2/SDL.h>

#include "runtime/render/Geometry.h"

namespace platform::desktop {

class SubBufferCopy {
public:
    /// The copy for `window`, whose context must be current; nothing where it does not pay or is missing.
    static std::optional<SubBufferCopy> find(SDL_Window* window);

    /// Shows `area` of the back buffer: window pixels, top row first, of a frame `height` pixels high.
    void show(const runtime::PixelRect& area, int height) const;

private:
    using CopyFunction = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);

    SubBufferCopy(void* display, unsigned long drawable, CopyFunction copy)
        : display_(display), drawable_(drawable), copy_(copy)
    {
    }

    void* display_;
    unsigned long drawable_;
    CopyFunction copy_;
};

}  // namespace platform::desktop
