/*
 * Opens a zip archive from a byte buffer through libzip and reads its entries under limits. `open`
 * wraps the buffer and has `index` go through the directory once, filling the sorted paths, the
 * lookup map and the refused names, which stay unchanged afterwards. `read` and `readHead` both go
 * through `readUpTo`, which looks the path up, takes the mutex and unpacks in chunks, counting
 * what really comes out. The buffer must live as long as the libzip handle, which reads from it in
 * place.
 */
#include "runtime/modules/ZipArchive.h"

#include <algorithm>

#include <zip.h>

#include <fmt/format.h>

#include "runtime/storage/RelativePath.h"

namespace runtime {

namespace {

constexpr std::size_t READ_CHUNK = std::size_t{64} * 1024;

/// Closes an entry that is open for reading.
struct EntryCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

}  // namespace

void ZipArchive::ArchiveCloser::operator()(zip* archive) const
{
    // Opened read-only, so discarding loses nothing and writes nothing.
    zip_discard(archive);
}

ZipArchive::ZipArchive(Bytes bytes, ZipLimits limits) : bytes_(std::move(bytes)), limits_(limits) {}

ZipArchive::~ZipArchive() = default;

Result<ZipArchive> ZipArchive::open(Bytes bytes, ZipLimits limits)
{
    // The bytes move into the archive before the source is made, because libzip keeps the pointer
    // it gets. The 0 passed with them leaves the buffer's ownership here.
    ZipArchive archive(std::move(bytes), limits);
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(archive.bytes_.data(), archive.bytes_.size(), 0, &error);
    if (!source) {
        // The text belongs to the error object, so it is copied before that is released.
        const std::string text = zip_error_strerror(&error);
        zip_error_fini(&error);
        return Failure{text};
    }
    // No consistency check: it refuses archives written as a stream (the build packs modules so), whose local
    // headers leave the sizes to a descriptor after the data. Damage is still found: a broken directory does not
    // open, and a broken entry fails its checksum when read.
    zip* opened = zip_open_from_source(source, ZIP_RDONLY, &error);
    if (!opened) {
        const std::string text = zip_error_strerror(&error);
        zip_error_fini(&error);
        // libzip takes over the source only when opening succeeds; after a failure it must be
        // freed here.
        zip_source_free(source);
        return Failure{fmt::format("not a readable zip archive ({})", text)};
    }
    zip_error_fini(&error);
    archive.archive_.reset(opened);
    if (Status indexed = archive.index(); !indexed) {
        return Failure{indexed.error()};
    }
    return archive;
}

Status ZipArchive::index()
{
    const zip_int64_t count = zip_get_num_entries(archive_.get(), 0);
    if (count < 0 || static_cast<std::uint64_t>(count) > limits_.maxEntries) {
        return Failure{fmt::format("{} entries are more than the {} allowed", count, limits_.maxEntries)};
    }
    std::uint64_t claimedTotal = 0;
    for (zip_uint64_t index = 0; index < static_cast<zip_uint64_t>(count); ++index) {
        zip_stat_t stat;
        if (zip_stat_index(archive_.get(), index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME)) {
            return Failure{fmt::format("entry {} cannot be read", index)};
        }
        std::string_view path = stat.name;
        if (path.ends_with('/')) {
            continue;
        }
        // Some zip tools write "./" in front of every name.
        if (path.starts_with("./")) {
            path.remove_prefix(2);
        }
        // The check runs on the name without its "./", so "./a.txt" after "a.txt" is a duplicate.
        // The first entry keeps the path, and the later one is listed as refused under its raw
        // name.
        if (!checkRelativePath(path) || indexes_.contains(path)) {
            refused_.emplace_back(stat.name);
            continue;
        }
        // Only entries that were kept and state a size count towards the total.
        if (stat.valid & ZIP_STAT_SIZE) {
            claimedTotal += stat.size;
        }
        indexes_.emplace(std::string(path), index);
        paths_.emplace_back(path);
    }
    if (claimedTotal > limits_.maxTotalBytes) {
        return Failure{fmt::format("its entries unpack to {} bytes, more than the {} allowed", claimedTotal,
                                   limits_.maxTotalBytes)};
    }
    std::sort(paths_.begin(), paths_.end());
    return {};
}

Result<Bytes> ZipArchive::read(std::string_view path) const
{
    // One byte over the limit is asked for so that an oversized entry shows itself: with a limit
    // of 10, an entry of 11 bytes yields 11 and fails. An entry of exactly 10 is read on to its
    // end, where libzip compares the checksum.
    return readUpTo(path, limits_.maxEntryBytes + 1);
}

Result<Bytes> ZipArchive::readHead(std::string_view path, std::size_t bytes) const
{
    // Staying within the entry limit keeps `readUpTo` from refusing on size, so the head of an
    // oversized entry can still be read.
    return readUpTo(path, std::min(bytes, limits_.maxEntryBytes));
}

Result<Bytes> ZipArchive::readUpTo(std::string_view path, std::size_t most) const
{
    const auto found = indexes_.find(path);
    if (found == indexes_.end()) {
        return Failure{fmt::format("no file {}", path)};
    }
    // The map lookup above needs no lock, since the map does not change after `open`. The lock is
    // declared before `file`, so the entry is closed while it is still held.
    const std::lock_guard hold(*reading_);
    zip_stat_t stat;
    if (zip_stat_index(archive_.get(), found->second, 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE) &&
        stat.size > limits_.maxEntryBytes && most > limits_.maxEntryBytes) {
        return Failure{
            fmt::format("{} unpacks to {} bytes, more than the {} allowed", path, stat.size, limits_.maxEntryBytes)};
    }
    std::unique_ptr<zip_file_t, EntryCloser> file(zip_fopen_index(archive_.get(), found->second, 0));
    if (!file) {
        return Failure{fmt::format("{} cannot be opened: {}", path, zip_strerror(archive_.get()))};
    }
    // The size in the archive may lie; what counts is what comes out.
    Bytes bytes;
    // The buffer grows by one chunk at a time, so memory follows the data that arrives and not the
    // claimed size. If the first read of a full chunk gives 100 bytes, the buffer is cut from
    // 65536 back to 100, and a following read of 0 ends the loop.
    while (bytes.size() < most) {
        const std::size_t offset = bytes.size();
        const std::size_t chunk = std::min(READ_CHUNK, most - offset);
        bytes.resize(offset + chunk);
        const zip_int64_t got = zip_fread(file.get(), bytes.data() + offset, chunk);
        if (got < 0) {
            return Failure{fmt::format("{} is damaged: {}", path, zip_file_strerror(file.get()))};
        }
        bytes.resize(offset + static_cast<std::size_t>(got));
        if (got == 0) {
            break;
        }
    }
    if (bytes.size() > limits_.maxEntryBytes) {
        return Failure{fmt::format("{} unpacks to more than the {} bytes allowed", path, limits_.maxEntryBytes)};
    }
    return bytes;
}

}  // namespace runtime
