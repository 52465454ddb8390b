/*
 * Keeps the extension ids in one place, so that the code that looks an extension up and the code
 * that lists or replaces it use the same text.
 */
#pragma once
/// The ids of the ad networks' extensions, which the descriptor lists and whose stand-ins it can switch on.

#include <array>
#include <string_view>

#include "host/ads/adapters/AdvertisingId.h"
#include "host/services/HyprMXExtension.h"

namespace host::NetworkIds {

// The ids are plain text: a mistyped one still compiles and shows only when the extension is
// looked up.
inline constexpr std::string_view POSTITIAL = "com.iqzone.postitial";
// Taken from AdvertisingId instead of being spelled again, so both address one extension and the
// two cannot drift apart.
inline constexpr std::string_view ADMOB = AdvertisingId::EXTENSION_ID;
inline constexpr std::string_view MEDIABRIX = "com.mediabrix.ads";
inline constexpr std::string_view ADCOLONY = "com.adcolony.ads";
// Shared with HyprMXExtension for the same reason; a change of the id belongs there.
inline constexpr std::string_view HYPRMX = HyprMXExtension::EXTENSION_ID;
inline constexpr std::string_view SUPERSONIC = "com.supersonic.ads";
inline constexpr std::string_view APPSPONSOR = "com.appsponsor.ads";
inline constexpr std::string_view APPNEXT = "com.appnext.ads";
inline constexpr std::string_view LOOPME = "com.loopme.ads";
inline constexpr std::string_view HUALE = "com.huale.hlsdk";
inline constexpr std::string_view XPLODE = "com.xplode.ads";
inline constexpr std::string_view ADBUDDIZ = "com.adbuddiz.ads";
inline constexpr std::string_view FUSE = "com.fuse.ads";
inline constexpr std::string_view GAMEHOUSE = "com.gamehouse.ads";
inline constexpr std::string_view VUNGLE = "com.vungle.ads";
inline constexpr std::string_view APPLOVIN = "com.applovin.ads";
inline constexpr std::string_view CHARTBOOST = "com.chartboost.ads";
inline constexpr std::string_view HEYZAP = "com.heyzap.ads";
inline constexpr std::string_view MOBILECORE = "com.mobilecore.ads";

}  // namespace host::NetworkIds
