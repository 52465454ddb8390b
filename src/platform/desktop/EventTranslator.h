#pragma once
/// Turns SDL's events into the runtime's input: pointer positions in window pixels, fingers as numbered
/// pointers, the keys the runtime names, and the app's coming to and leaving the front.
///
/// The app is in front while one of its windows has the focus and the main window is not minimised, so moving
/// the focus between our own windows is no deactivation; each change is reported once.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include <SDL2/SDL.h>

#include "runtime/machine/Machine.h"

namespace platform::desktop {

class EventTranslator {
public:
    /// The size of one of our windows; nothing for a window that is not ours.
    using Geometry = std::function<std::optional<runtime::ResizeInput>(std::uint32_t window)>;

    EventTranslator(std::uint32_t mainWindow, Geometry geometry);

    /// Appends what `event` means to `out`; many SDL events mean nothing to the runtime.
    void translate(const SDL_Event& event, std::vector<runtime::WindowInput>& out);
    /// Appends an activation change, when the events since the last call have brought one.
    void settle(std::vector<runtime::WindowInput>& out);

    static runtime::Key keyOf(SDL_Keycode key);

private:
    void translateWindowEvent(const SDL_WindowEvent& event, std::vector<runtime::WindowInput>& out);
    void pointer(std::uint32_t window, runtime::PointerPhase phase, double x, double y, int pointer, bool touch,
                 std::vector<runtime::WindowInput>& out);
    void wheel(const SDL_MouseWheelEvent& event, std::vector<runtime::WindowInput>& out);
    int fingerIndex(SDL_FingerID finger, bool pressing);

    std::uint32_t mainWindow_;
    Geometry geometry_;
    bool focusKnown_ = false;
    std::optional<std::uint32_t> focused_;
    bool minimised_ = false;
    bool active_ = true;
    std::map<SDL_FingerID, int> fingers_;
};

}  // namespace platform::desktop
