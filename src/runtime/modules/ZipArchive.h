#pragma once
/// A zip archive held in memory and read with limits: on the number of entries, on the size of each entry and on
/// their sum, whatever sizes the archive claims, so that a crafted archive cannot exhaust memory. It may be read
/// from several threads at once.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/storage/FileIo.h"
#include "runtime/storage/Result.h"

struct zip;

namespace runtime {

struct ZipLimits {
    std::size_t maxEntries = 20000;
    std::size_t maxEntryBytes = std::size_t{64} * 1024 * 1024;
    std::size_t maxTotalBytes = std::size_t{1024} * 1024 * 1024;
};

class ZipArchive {
public:
    static Result<ZipArchive> open(Bytes bytes, ZipLimits limits = {});
    ~ZipArchive();
    /// Moving keeps the bytes' buffer where it is, which the open archive reads from.
    ZipArchive(ZipArchive&&) noexcept = default;
    ZipArchive& operator=(ZipArchive&&) = delete;

    /// The paths of the file entries, sorted; folders are left out.
    const std::vector<std::string>& paths() const { return paths_; }
    bool contains(std::string_view path) const { return indexes_.contains(path); }
    /// Entries that were left out because their names are no plain relative paths or come twice.
    const std::vector<std::string>& refused() const { return refused_; }

    /// The whole entry at `path`, checked against its checksum.
    Result<Bytes> read(std::string_view path) const;
    /// The first `bytes` bytes of the entry at `path`, or all of it if it is shorter; unchecked, since the
    /// checksum covers the whole entry.
    Result<Bytes> readHead(std::string_view path, std::size_t bytes) const;

private:
    struct ArchiveCloser {
        void operator()(zip* archive) const;
    };

    ZipArchive(Bytes bytes, ZipLimits limits);
    Status index();
    /// The first `most` bytes of the entry at `path`, or all of it; what unpacks to more than an entry may fails.
    Result<Bytes> readUpTo(std::string_view path, std::size_t most) const;

    Bytes bytes_;
    ZipLimits limits_;
    std::unique_ptr<zip, ArchiveCloser> archive_;
    /// An open archive keeps its reading state in one place: one entry is read at a time.
    std::unique_ptr<std::mutex> reading_ = std::make_unique<std::mutex>();
    std::vector<std::string> paths_;
    std::map<std::string, std::uint64_t, std::less<>> indexes_;
    std::vector<std::string> refused_;
};

}  // namespace runtime
