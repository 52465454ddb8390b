#pragma once
/// The app's own files in the app-storage part of the data folder: downloaded copies of content and whatever
/// else the app keeps as whole files. Writes replace a file atomically, so a reader never sees half of one.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

#include "runtime/storage/FileFolder.h"

namespace runtime {

class AppStorage : public FileFolder {
public:
    /// The folder of the data folder that holds app storage.
    static constexpr std::string_view FOLDER = "app-storage";

    using FileFolder::FileFolder;

    /// App storage inside the data folder `data`.
    static AppStorage in(const std::filesystem::path& data) { return AppStorage(data / FOLDER); }

    /// Creates or replaces the file at `path` with `bytes`, making its folders as needed.
    Status write(std::string_view path, std::span<const std::uint8_t> bytes);
    /// Removes the file at `path`; removing a file that is not there succeeds.
    Status remove(std::string_view path);
};

}  // namespace runtime
