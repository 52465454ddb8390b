#pragma once
/// Where a machine finds the app's package: the folder GLIMMER_PACKAGE names, or beside the executable (the
/// build's package/ next to bin/, or an installation's share/glimmerhall). The desktop and the driver look it up
/// alike, so a program runs from any folder.

#include <filesystem>
#include <optional>
#include <string>

namespace platform::common {

/// The package folder: `named` when given; else the first candidate beside `executable` that exists, or the first
/// candidate when none does, so that what is missing can be named.
std::filesystem::path packageFolder(const std::optional<std::string>& named, const std::filesystem::path& executable);

/// The package folder of this process, from GLIMMER_PACKAGE and the process's own executable.
std::filesystem::path packageFolderOfProcess();

}  // namespace platform::common
