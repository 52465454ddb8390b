#pragma once
/// The banner sizes the ad hub knows, by the names its native side reads.

#include <string_view>

namespace host::AdSize {

inline constexpr std::string_view BANNER_320x50 = "BANNER_320x50";
inline constexpr std::string_view BANNER_640x100 = "BANNER_640x100";
inline constexpr std::string_view TABLET_300x250 = "TABLET_300x250";
inline constexpr std::string_view TABLET_728x90 = "TABLET_728x90";

}  // namespace host::AdSize
