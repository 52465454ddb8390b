#pragma once
/// The words a stage posts on itself about the app and its window.

#include <string_view>

namespace runtime::StageEvents {

/// The app came to the front, left it (another program took focus, or it was minimised), or is closing.
inline constexpr std::string_view ACTIVATE = "activate";
inline constexpr std::string_view DEACTIVATE = "deactivate";
inline constexpr std::string_view EXIT = "exit";
/// The app was started, with its arguments (an `InvokeEvent`); once, on the first turn of the loop.
inline constexpr std::string_view INVOKE = "invoke";
/// The window changed size or density; the stage maps itself anew.
inline constexpr std::string_view RESIZE = "resize";
/// The window entered or left full screen.
inline constexpr std::string_view FULL_SCREEN = "fullScreen";

}  // namespace runtime::StageEvents
