#include "host/services/MoreGamesAddress.h"

#include <fmt/format.h>

#include "runtime/net/Url.h"

namespace host {

namespace {
constexpr int PAGE_VERSION = 2;
}  // namespace

std::string moreGamesAddress(std::string_view base, std::string_view platformName, std::string_view gameId,
                             const std::optional<std::string>& developer)
{
    std::string address = fmt::format("{}/v/{}/{}/{}", base, PAGE_VERSION, runtime::encodePathSegment(platformName),
                                      runtime::encodePathSegment(gameId));
    if (developer && *developer != DEFAULT_DEVELOPER) {
        address += "/" + runtime::encodePathSegment(*developer);
    }
    return address + "/";
}

}  // namespace host
