#pragma once
/// The numbered distribution platforms and the names the host sends wherever a platform is named: statistics,
/// store link files, more-games and advert addresses, and the platform the hosted game is told.

#include <string_view>

namespace host::PlatformType {

inline constexpr int NOOK = 0;
inline constexpr int AMAZON = 1;
inline constexpr int DESKTOP = 2;
inline constexpr int SAMSUNG = 3;
inline constexpr int APPWORLD = 4;
inline constexpr int NABI = 5;
inline constexpr int GOOGLEPLAY = 6;
inline constexpr int ARK = 7;
inline constexpr int SNAPPCLOUD = 8;
inline constexpr int IOS = 9;
inline constexpr int MEEP = 10;
inline constexpr int MOBIROO = 11;
inline constexpr int TSTORE = 12;
inline constexpr int SYNAPSY = 13;
inline constexpr int APPEBEE = 14;
inline constexpr int MOBILE8 = 15;
inline constexpr int OPERA = 16;

/// The platform's name; "unknown" for any other number.
std::string_view platformToString(int platform);

}  // namespace host::PlatformType
