/*
 * Maps a game's file name to a path under the storage directory, then looks it up or writes it
 * there. Lookup and writing both go through storedPath, so they agree on the name, and a refused
 * name counts as having no copy and cannot be stored.
 */
#include "host/core/FileStorage.h"

#include <fstream>
#include <system_error>

#include "host/core/ALSettings.h"

namespace host {

namespace {

void replaceFirst(std::string& text, char from, char to)
{
    const auto at = text.find(from);
    if (at != std::string::npos) {
        text[at] = to;
    }
}

}  // namespace

std::optional<std::string> storedFileName(std::string_view name)
{
    std::string stored(name);
    // Only the first separator changes: "a/b/c" becomes "a_b/c", while "a/b/../c" becomes
    // "a_b/../c" and is refused below for its ".." part.
    replaceFirst(stored, '/', '_');
    replaceFirst(stored, '\\', '_');
    if (stored.empty() || stored.front() == '/' || stored.find('\0') != std::string::npos) {
        return std::nullopt;
    }
    for (const auto& part : splitText(stored, '/')) {
        if (part.empty() || part == "." || part == "..") {
            return std::nullopt;
        }
    }
    return stored;
}

std::optional<std::filesystem::path> FileStorage::storedPath(std::string_view name) const
{
    const auto stored = storedFileName(name);
    if (!stored) {
        return std::nullopt;
    }
    return directory_ / *stored;
}

bool FileStorage::hasStoredCopy(std::string_view name) const
{
    const auto path = storedPath(name);
    std::error_code error;
    // The error_code overload reports a failed check as false instead of throwing; a directory of
    // that name is no copy either.
    return path && std::filesystem::is_regular_file(*path, error);
}

std::string FileStorage::getFilePath(std::string_view name) const
{
    if (hasStoredCopy(name)) {
        // Dereferencing needs no check, since hasStoredCopy is true only when storedPath gave a
        // path.
        return storedPath(name)->string();
    }
    return std::string(name);
}

bool FileStorage::storeFile(std::string_view name, std::span<const std::uint8_t> bytes) const
{
    const auto path = storedPath(name);
    if (!path) {
        return false;
    }
    std::error_code error;
    // The result is not checked here: without the directory the stream fails to open, and the
    // flush test below returns false.
    std::filesystem::create_directories(path->parent_path(), error);
    auto temporary = *path;
    temporary += ".partial";
    {
        // The inner scope closes the stream before the rename, so the finished file appears under
        // its real name in one step.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) {
            std::filesystem::remove(temporary, error);
            return false;
        }
    }
    std::filesystem::rename(temporary, *path, error);
    return !error;
}

}  // namespace host
