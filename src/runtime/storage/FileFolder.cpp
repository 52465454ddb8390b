/*
 * Resolves relative paths against the root and reads, tests or lists what lies there. Callers'
 * paths pass through locate, whose failure becomes an error in read, false in exists and an empty
 * list in list.
 */
#include "runtime/storage/FileFolder.h"

#include <algorithm>

#include "runtime/storage/RelativePath.h"

namespace runtime {

Result<std::filesystem::path> FileFolder::locate(std::string_view path) const
{
    auto relative = checkRelativePath(path);
    if (!relative) {
        return Failure{relative.error()};
    }
    return root_ / *relative;
}

Result<Bytes> FileFolder::read(std::string_view path, std::size_t maxBytes) const
{
    const auto file = locate(path);
    if (!file) {
        return Failure{file.error()};
    }
    return readFile(*file, maxBytes);
}

bool FileFolder::exists(std::string_view path) const
{
    const auto file = locate(path);
    std::error_code code;
    return file && std::filesystem::is_regular_file(*file, code);
}

std::vector<std::string> FileFolder::list(std::string_view folder) const
{
    std::filesystem::path start = root_;
    if (!folder.empty()) {
        const auto located = locate(folder);
        if (!located) {
            return {};
        }
        start = *located;
    }
    std::vector<std::string> paths;
    std::error_code code;
    // An error while opening or advancing ends the walk, and the paths found so far are still
    // returned; a missing folder gives an empty list.
    for (auto it = std::filesystem::recursive_directory_iterator(start, code);
         !code && it != std::filesystem::recursive_directory_iterator(); it.increment(code)) {
        if (it->is_regular_file(code) && !isPartialWrite(it->path().filename().string())) {
            // Relative to the root even when a subfolder is listed, so each result can go straight
            // back into read.
            paths.push_back(it->path().lexically_relative(root_).generic_string());
        }
    }
    // Directory iteration has no set order.
    std::sort(paths.begin(), paths.end());
    return paths;
}

}  // namespace runtime
