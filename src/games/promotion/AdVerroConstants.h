#pragma once
/// Where the promotion's configuration and pictures live. The server and the packaged folder have the same
/// layout: the configuration file, the shared pictures under "Resources/", and one folder of game pictures per
/// platform key.

#include <string_view>

namespace games::AdVerroConstants {

/// Under the server's base address, which the run's descriptor names.
inline constexpr std::string_view SERVER_PATH = "AdVerro/";
inline constexpr std::string_view RESOURCES_PATH = "Resources/";
/// The packaged copy, by its path within the package.
inline constexpr std::string_view AD_VERRO_DATA_PATH = "adVerro/";
inline constexpr std::string_view CONFIGURATION_FILE = "AdVerroConfiguration.json";

/// The platform groups Ashgrove's promotion screen asks for, and the one it shows.
inline constexpr std::string_view SORVANI = "Sorvani";
inline constexpr std::string_view SORVANI_GOOGLE = "SorvaniGoogle";
inline constexpr std::string_view SAMSUNG = "Samsung";

}  // namespace games::AdVerroConstants
