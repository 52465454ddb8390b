#pragma once
/// Checks a path that code or content names ("assets/Json/Scenes.txt") before it is joined to a root folder,
/// so that no path reaches outside that folder: it must be relative, separated by "/", and free of "." and ".."
/// steps, empty steps, backslashes and NUL.

#include <filesystem>
#include <string_view>

#include "runtime/storage/Result.h"

namespace runtime {

inline constexpr std::size_t MAX_RELATIVE_PATH = 1024;

Result<std::filesystem::path> checkRelativePath(std::string_view path);

}  // namespace runtime
