#pragma once
/// The file name under which a named store is kept. Letters, digits, "-" and "_" stay as they are and every
/// other byte becomes %XX, so that no name, however odd ("../x", "a/b", ""), reaches outside the store folder,
/// and two different names never share a file.

#include <string>
#include <string_view>

#include "runtime/storage/Result.h"

namespace runtime {

inline constexpr std::size_t MAX_STORE_NAME = 80;
inline constexpr std::string_view STORE_FILE_EXTENSION = ".json";

/// The file name of store `name`, or why it cannot have one (empty, or longer than `MAX_STORE_NAME` bytes).
Result<std::string> storeFileName(std::string_view name);

}  // namespace runtime
