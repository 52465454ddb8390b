#pragma once
/// File lookup that prefers a downloaded copy in app storage over the file packaged with the app. The daily
/// level updater stores its downloads under the same naming rule, so whatever it stored is what lookups find.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace host {

/// The name under which a copy of `name` is stored: its first "/" and then its first "\" become "_", later
/// separators stay. Nothing when the result could lead outside app storage (an absolute name, a "." or ".."
/// part, an empty part, or no name at all).
std::optional<std::string> storedFileName(std::string_view name);

class FileStorage {
public:
    explicit FileStorage(std::filesystem::path storageDirectory) : directory_(std::move(storageDirectory)) {}

    const std::filesystem::path& getStorageDirectory() const { return directory_; }

    /// The stored copy's path when there is one, else `name` unchanged, which loaders resolve against the
    /// packaged files.
    std::string getFilePath(std::string_view name) const;
    /// Whether `getFilePath` would answer a stored copy.
    bool hasStoredCopy(std::string_view name) const;
    /// Creates or replaces the stored copy of `name` with `bytes`, atomically; false when it cannot.
    bool storeFile(std::string_view name, std::span<const std::uint8_t> bytes) const;

private:
    std::optional<std::filesystem::path> storedPath(std::string_view name) const;

    std::filesystem::path directory_;
};

}  // namespace host
