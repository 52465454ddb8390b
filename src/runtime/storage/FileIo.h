#pragma once
/// Whole files on the local disk: reading with a size limit, and replacing a file so that a crash at any moment
/// leaves either its old content or its new content, never a mixture and never nothing.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "runtime/storage/Result.h"

namespace runtime {

using Bytes = std::vector<std::uint8_t>;

/// Reads the regular file at `path`; fails when it is missing, is no regular file, cannot be read or holds more
/// than `maxBytes`.
Result<Bytes> readFile(const std::filesystem::path& path, std::size_t maxBytes);

/// Replaces `path` with `bytes`: writes a temporary file beside it, syncs it, renames it over `path` and syncs
/// the folder, creating the folder first if need be. The old file stays untouched until the rename.
Status writeFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

/// Whether a file name is one of the temporary files that `writeFileAtomically` leaves behind when it is killed
/// midway; listings skip them.
bool isPartialWrite(std::string_view fileName);

/// Removes the temporary files that interrupted replacements of `path` left beside it, so that a crash while
/// saving does not leave its copy for ever. Only the one process that owns the folder may call it, while it is
/// not itself replacing `path`. Answers how many went.
int removePartialWrites(const std::filesystem::path& path);

/// Renames `path` to the first free name of `path.SUFFIX`, `path.SUFFIX-2`, `path.SUFFIX-3`, ... so that
/// nothing is ever renamed over an existing file. Answers the new path.
Result<std::filesystem::path> moveAside(const std::filesystem::path& path, std::string_view suffix);

}  // namespace runtime
