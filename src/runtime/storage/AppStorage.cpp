/*
 * Adds writing and removing to the folder's reads, passing each path through locate before the
 * disk is touched.
 */
#include "runtime/storage/AppStorage.h"

#include <fmt/format.h>

namespace runtime {

Status AppStorage::write(std::string_view path, std::span<const std::uint8_t> bytes)
{
    const auto file = locate(path);
    if (!file) {
        return Failure{file.error()};
    }
    return writeFileAtomically(*file, bytes);
}

Status AppStorage::remove(std::string_view path)
{
    const auto file = locate(path);
    if (!file) {
        return Failure{file.error()};
    }
    std::error_code code;
    // The link itself is looked at, not its target, so a link to a folder is removed like a file.
    if (std::filesystem::is_directory(std::filesystem::symlink_status(*file, code))) {
        return Failure{fmt::format("\"{}\" is a folder, not a file", path)};
    }
    std::filesystem::remove(*file, code);
    // A missing file sets no error code.
    if (code) {
        return Failure{fmt::format("cannot remove \"{}\": {}", path, code.message())};
    }
    return {};
}

}  // namespace runtime
