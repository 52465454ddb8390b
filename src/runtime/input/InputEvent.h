#pragma once
/// What a platform hands the runtime: pointer, key, text, window and life-cycle happenings, in window pixels.

#include <cstdint>
#include <string>
#include <variant>

namespace runtime {

enum class PointerPhase { Press, Move, Release, Leave };

struct PointerInput {
    PointerPhase phase = PointerPhase::Move;
    double x = 0;  // window pixels
    double y = 0;
    int pointer = 0;  // 0 the mouse or first finger
    bool touch = false;
};

/// Keys the runtime gives meaning to; others arrive as Other with their platform code.
enum class Key { Back, Backspace, Delete, Enter, Tab, Left, Right, Up, Down, Home, End, FullScreen, Other };

struct KeyInput {
    Key key = Key::Other;
    bool down = true;
    int code = 0;
};

struct TextInput {
    std::string utf8;
};

enum class LifeCycle { Activate, Deactivate, Exit };

struct LifeCycleInput {
    LifeCycle what = LifeCycle::Activate;
};

/// The window's size or pixel density changed.
struct ResizeInput {
    int width = 0;  // logical window units
    int height = 0;
    int pixelWidth = 0;
    int pixelHeight = 0;
};

/// A second window was closed by the user.
struct WindowClosedInput {
    std::uint32_t window = 0;
};

/// A wheel or a two-finger swipe turned over the window, where the pointer is.
struct WheelInput {
    double x = 0;  // window pixels
    double y = 0;
    double notches = 0;  // positive scrolls down, towards the end of a page
};

using InputEvent =
    std::variant<PointerInput, KeyInput, TextInput, LifeCycleInput, ResizeInput, WindowClosedInput, WheelInput>;

}  // namespace runtime
