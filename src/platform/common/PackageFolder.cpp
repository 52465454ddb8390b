/*
 * Chooses the package folder from an explicit name first and from the executable's place second,
 * without throwing when a folder is missing.
 */
#include "platform/common/PackageFolder.h"

#include <cstdlib>
#include <system_error>
#include <vector>

namespace platform::common {

namespace {

constexpr const char* APP_FOLDER = "glimmerhall";
constexpr const char* PACKAGE_VARIABLE = "GLIMMER_PACKAGE";

}  // namespace

std::filesystem::path packageFolder(const std::optional<std::string>& named, const std::filesystem::path& executable)
{
    if (named) {
        return *named;
    }
    const auto bin = executable.parent_path();
    // For /opt/app/bin/run the first candidate is /opt/app/package and the second lies under
    // /opt/app/share.
    const std::vector<std::filesystem::path> candidates = {bin.parent_path() / "package",
                                                           bin.parent_path() / "share" / APP_FOLDER};
    // With an error code, a folder that cannot be examined counts as absent instead of throwing.
    std::error_code error;
    for (const auto& candidate : candidates) {
        if (std::filesystem::is_directory(candidate, error)) {
            return candidate;
        }
    }
    return candidates.front();
}

std::filesystem::path packageFolderOfProcess()
{
    const char* variable = std::getenv(PACKAGE_VARIABLE);
    std::optional<std::string> named;
    // A variable that is set but empty counts as unset.
    if (variable && *variable) {
        named = variable;
    }
    std::error_code error;
    return packageFolder(named, std::filesystem::read_symlink("/proc/self/exe", error));
}

}  // namespace platform::common
