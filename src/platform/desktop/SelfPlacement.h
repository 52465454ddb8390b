#pragma once
/// Fills the screen where an X server runs no window manager. There the request to go full screen reaches nobody,
/// while SDL already reports the screen's size: frames of that size would be drawn into the smaller window that X
/// still has, which would show a cut-off corner of each. So the window moves and sizes itself, and goes back to
/// where it was when it leaves the full screen.

#include <optional>

#include <SDL2/SDL.h>

namespace platform::desktop {

class SelfPlacement {
public:
    /// The placement for `window`; nothing where it is not an X11 window.
    static std::optional<SelfPlacement> find(SDL_Window* window);

    /// Covers `screen` (pixels of the root window) where no window manager runs, remembering where it was.
    void fill(const SDL_Rect& screen);
    /// Goes back to where it was before `fill`, if it moved itself.
    void restore();

private:
    SelfPlacement(void* display, unsigned long window) : display_(display), window_(window) {}

    bool managed() const;
    /// Applies a move and waits for the server to have done it, so that the next frame is drawn at the new size.
    void place(const SDL_Rect& where) const;

    void* display_;
    unsigned long window_;
    std::optional<SDL_Rect> before_;
};

}  // namespace platform::desktop
