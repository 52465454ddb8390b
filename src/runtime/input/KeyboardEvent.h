#pragma once
/// A key pressed or let go, delivered to the focused object and bubbling to the stage. A listener may prevent a
/// key's default action (leaving on the back key, full screen on its key).

#include <string>
#include <string_view>

#include "runtime/events/Event.h"
#include "runtime/input/InputEvent.h"

namespace runtime {

namespace KeyboardEvents {
inline constexpr std::string_view KEY_DOWN = "keyDown";
inline constexpr std::string_view KEY_UP = "keyUp";
}  // namespace KeyboardEvents

class KeyboardEvent : public Event {
public:
    KeyboardEvent(std::string_view type, Key key, int code) : Event(std::string(type), true), key_(key), code_(code) {}

    Key key() const { return key_; }
    /// The platform's code, for keys the runtime gives no meaning to.
    int code() const { return code_; }

private:
    Key key_;
    int code_;
};

}  // namespace runtime
