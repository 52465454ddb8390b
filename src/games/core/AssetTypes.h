#pragma once
/// The words of a layout's asset types that the screens and the mini-games build from, and the name a button
/// built from a layout gives its label.

#include <string_view>

namespace games::AssetTypes {

/// A symbol that takes taps.
inline constexpr std::string_view SPRITE = "g";
inline constexpr std::string_view PICTURE = "bd";
inline constexpr std::string_view CLIP = "mc";
inline constexpr std::string_view STATE_BUTTON = "sb_btn";
inline constexpr std::string_view SPRITE_BUTTON = "sp_btn";
inline constexpr std::string_view CLIP_BUTTON = "mc_btn";
/// A button with centred art.
inline constexpr std::string_view MAIN_BUTTON = "main_btn";
inline constexpr std::string_view SWITCH_BUTTON = "switch_btn";
/// A hidden part kept with its point.
inline constexpr std::string_view PART = "p";

inline constexpr const char* BUTTON_LABEL = "textBtn";

}  // namespace games::AssetTypes
