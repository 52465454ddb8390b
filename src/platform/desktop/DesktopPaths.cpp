#include "platform/desktop/DesktopPaths.h"

#include <cstdlib>
#include <system_error>
#include <vector>

namespace platform::desktop {

namespace {

constexpr const char* APP_FOLDER = "glimmerhall";

std::optional<std::string> variable(const char* name)
{
    const char* value = std::getenv(name);
    if (!value || !*value) {
        return std::nullopt;
    }
    return std::string(value);
}

}  // namespace

PathSources PathSources::ofProcess()
{
    PathSources sources;
    sources.packageVariable = variable("GLIMMER_PACKAGE");
    sources.dataHome = variable("XDG_DATA_HOME");
    sources.home = variable("HOME");
    std::error_code error;
    sources.executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return sources;
}

std::filesystem::path packageFolder(const PathSources& sources)
{
    if (sources.packageVariable) {
        return *sources.packageVariable;
    }
    const auto bin = sources.executable.parent_path();
    const std::vector<std::filesystem::path> candidates = {bin.parent_path() / "package",
                                                           bin.parent_path() / "share" / APP_FOLDER};
    std::error_code error;
    for (const auto& candidate : candidates) {
        if (std::filesystem::is_directory(candidate, error)) {
            return candidate;
        }
    }
    return candidates.front();
}

std::filesystem::path dataFolder(const PathSources& sources)
{
    if (sources.dataHome && std::filesystem::path(*sources.dataHome).is_absolute()) {
        return std::filesystem::path(*sources.dataHome) / APP_FOLDER;
    }
    const std::filesystem::path home = sources.home ? *sources.home : ".";
    return home / ".local" / "share" / APP_FOLDER;
}

}  // namespace platform::desktop
