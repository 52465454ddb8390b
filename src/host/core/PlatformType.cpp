/*
 * Names a platform by using its number as an index into a table, so the table's order must follow
 * the header's constants.
 */
#include "host/core/PlatformType.h"

#include <array>

namespace host::PlatformType {

namespace {
constexpr std::array<std::string_view, 17> NAMES = {
    "nook", "amazon", "desktop", "samsung", "appworld", "nabi",    "googleplay", "ark",   "snappcloud",
    "ios",  "meep",   "mobiroo", "tstore",  "synapsy",  "appebee", "mobile8",    "opera",
};
}  // namespace

std::string_view platformToString(int platform)
{
    // 16 gives "opera"; -1 and 17 give "unknown".
    if (platform < 0 || platform >= static_cast<int>(NAMES.size())) {
        return "unknown";
    }
    return NAMES[static_cast<std::size_t>(platform)];
}

}  // namespace host::PlatformType
