/*
 * Works out the data and documents folders in two steps. `PathSources::ofProcess` does all the
 * reading of the environment and the disk, and the two folder functions then compute from that
 * struct alone, so they can be run on made-up sources. They create nothing, and a path that is not
 * absolute is passed over for the next choice.
 */
#include "platform/desktop/DesktopPaths.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string_view>
#include <system_error>

namespace platform::desktop {

namespace {

constexpr const char* APP_FOLDER = "glimmerhall";
constexpr std::string_view DOCUMENTS_KEY = "XDG_DOCUMENTS_DIR=";
constexpr std::string_view HOME_PREFIX = "$HOME";
constexpr const char* DEFAULT_DOCUMENTS = "Documents";

std::optional<std::string> variable(const char* name)
{
    const char* value = std::getenv(name);
    if (!value || !*value) {
        return std::nullopt;
    }
    return std::string(value);
}

std::optional<std::string> fileText(const std::filesystem::path& path)
{
    // A file that cannot be opened gives nothing; an empty one gives an empty text.
    std::ifstream in(path);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The documents folder that a user-dirs.dirs text names, if it names one we can use.
std::optional<std::filesystem::path> documentsInUserDirs(const std::string& text, const std::filesystem::path& home)
{
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        // The key must start the line, so a line commented out with # is skipped, as is an
        // indented one.
        if (!line.starts_with(DOCUMENTS_KEY)) {
            continue;
        }
        std::string value = line.substr(DOCUMENTS_KEY.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
            // Strips the quotes: "$HOME/Papers" in quotes becomes $HOME/Papers.
            value = value.substr(1, value.size() - 2);
        }
        if (value.starts_with(HOME_PREFIX)) {
            // What follows $HOME is "/Papers", an absolute path, and joining an absolute path
            // would throw `home` away. Its relative part, "Papers", gives home/Papers.
            return home / std::filesystem::path(value.substr(HOME_PREFIX.size())).relative_path();
        }
        // A relative value is unusable, and the search goes on with the lines after it.
        if (std::filesystem::path(value).is_absolute()) {
            return value;
        }
    }
    return std::nullopt;
}

}  // namespace

PathSources PathSources::ofProcess()
{
    PathSources sources;
    sources.packageVariable = variable("GLIMMER_PACKAGE");
    sources.dataHome = variable("XDG_DATA_HOME");
    sources.home = variable("HOME");
    sources.documentsVariable = variable("XDG_DOCUMENTS_DIR");
    const auto configHome = variable("XDG_CONFIG_HOME");
    // The place of user-dirs.dirs: a relative XDG_CONFIG_HOME is ignored in favour of .config
    // under the home folder, or under the current folder when HOME is unset.
    const std::filesystem::path config = configHome && std::filesystem::path(*configHome).is_absolute()
                                             ? std::filesystem::path(*configHome)
                                             : std::filesystem::path(sources.home.value_or(".")) / ".config";
    sources.userDirs = fileText(config / "user-dirs.dirs");
    std::error_code error;
    // With an error code given, a failed read leaves the path empty instead of throwing.
    sources.executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return sources;
}

std::filesystem::path dataFolder(const PathSources& sources)
{
    if (sources.dataHome && std::filesystem::path(*sources.dataHome).is_absolute()) {
        return std::filesystem::path(*sources.dataHome) / APP_FOLDER;
    }
    const std::filesystem::path home = sources.home ? *sources.home : ".";
    return home / ".local" / "share" / APP_FOLDER;
}

std::filesystem::path documentsFolder(const PathSources& sources)
{
    if (sources.documentsVariable && std::filesystem::path(*sources.documentsVariable).is_absolute()) {
        return *sources.documentsVariable;
    }
    const std::filesystem::path home = sources.home ? *sources.home : ".";
    if (sources.userDirs) {
        // A text without a usable line falls through to the default folder below.
        if (auto named = documentsInUserDirs(*sources.userDirs, home)) {
            return *named;
        }
    }
    return home / DEFAULT_DOCUMENTS;
}

}  // namespace platform::desktop
