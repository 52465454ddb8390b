#pragma once
/// Writes a picture the app made for the user (a screenshot, a finished scene) into a folder of theirs, under a
/// plain file name, replacing any file of that name whole.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace platform::common {

/// Where the picture went; nothing when the name is not a plain file name or the file cannot be written.
std::optional<std::filesystem::path> savePictureInto(const std::filesystem::path& folder, const std::string& fileName,
                                                     std::span<const std::uint8_t> encoded);

}  // namespace platform::common
