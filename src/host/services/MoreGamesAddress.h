#pragma once
/// The address of the publisher's more-games page for this app: the base address, "/v/2", the platform's name,
/// the app's id and, unless it is the default one, the developer, each part percent-encoded, ending in "/". An
/// absent developer counts as the default one.

#include <optional>
#include <string>
#include <string_view>

namespace host {

inline constexpr std::string_view DEFAULT_DEVELOPER = "default";

std::string moreGamesAddress(std::string_view base, std::string_view platformName, std::string_view gameId,
                             const std::optional<std::string>& developer);

}  // namespace host
