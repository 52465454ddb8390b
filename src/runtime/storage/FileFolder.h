#pragma once
/// Files under one root folder, reached by relative path ("assets/Json/Scenes.txt"). Every path is checked
/// before it touches the disk, so none reaches outside the root, and reads have a size limit.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/storage/FileIo.h"
#include "runtime/storage/Result.h"

namespace runtime {

class FileFolder {
public:
    static constexpr std::size_t DEFAULT_READ_LIMIT = std::size_t{64} * 1024 * 1024;

    explicit FileFolder(std::filesystem::path root) : root_(std::move(root)) {}

    const std::filesystem::path& root() const { return root_; }

    Result<Bytes> read(std::string_view path, std::size_t maxBytes = DEFAULT_READ_LIMIT) const;
    /// Whether a regular file lies at `path`; false for a path that is not allowed.
    bool exists(std::string_view path) const;
    /// Where `path` lies on the disk, for readers that open files themselves; fails for a path that is not allowed.
    Result<std::filesystem::path> locate(std::string_view path) const;
    /// The relative paths of every file at or below `folder` (the whole root when empty), sorted.
    std::vector<std::string> list(std::string_view folder = {}) const;

private:
    std::filesystem::path root_;
};

}  // namespace runtime
