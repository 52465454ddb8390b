#pragma once
/// Where the desktop app finds its package and keeps its data. The package is looked up as in PackageFolder.h;
/// data lives in the XDG data folder, and pictures saved for the user go to the XDG documents folder.

#include <filesystem>
#include <optional>
#include <string>

namespace platform::desktop {

/// What the folders are worked out from: the environment and the executable's own path.
struct PathSources {
    std::optional<std::string> packageVariable;    // GLIMMER_PACKAGE
    std::optional<std::string> dataHome;           // XDG_DATA_HOME
    std::optional<std::string> home;               // HOME
    std::optional<std::string> documentsVariable;  // XDG_DOCUMENTS_DIR
    /// The text of the user's user-dirs.dirs (in XDG_CONFIG_HOME or ~/.config), when there is one.
    std::optional<std::string> userDirs;
    std::filesystem::path executable;

    /// The sources of this process.
    static PathSources ofProcess();
};

/// $XDG_DATA_HOME/glimmerhall, or ~/.local/share/glimmerhall when that is unset or not absolute.
std::filesystem::path dataFolder(const PathSources& sources);

/// $XDG_DOCUMENTS_DIR when it is set and absolute; else the XDG_DOCUMENTS_DIR line of user-dirs.dirs ("$HOME/..."
/// or an absolute path); else ~/Documents.
std::filesystem::path documentsFolder(const PathSources& sources);

}  // namespace platform::desktop
