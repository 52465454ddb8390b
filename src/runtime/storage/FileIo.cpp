/*
 * Reads whole files under a size limit, replaces files atomically, and moves files aside without
 * overwriting others, on POSIX calls. A write goes to a temporary file in the target's own folder,
 * is synced and closed, and only then renamed over the target; the folder is synced last. The
 * temporary's name carries a mark by which listings can skip it and removePartialWrites can find
 * what an interrupted write left behind.
 */
#include "runtime/storage/FileIo.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

namespace runtime {

namespace {

constexpr std::string_view PARTIAL_MARK = ".partial-";
constexpr int MOVE_ASIDE_ATTEMPTS = 1000;
constexpr std::size_t READ_CHUNK = std::size_t{64} * 1024;

std::string describeErrno(int code)
{
    return std::strerror(code);
}

/// Closes a descriptor when the scope ends, unless it was closed by hand to check the result.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor()
    {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    // A copy would close the same descriptor twice.
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    /// Closes now; a failed close can mean lost data on some file systems, so writers check it.
    int close()
    {
        const int result = ::close(fd_);
        // Cleared even when the close failed, so that the destructor does not close the number
        // again after another open has been given it.
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

Status writeAll(int fd, std::span<const std::uint8_t> bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return Failure{describeErrno(errno)};
        }
        // A write may take fewer bytes than it was offered; the loop goes on from where it
        // stopped.
        done += static_cast<std::size_t>(written);
    }
    return {};
}

Status syncFolder(const std::filesystem::path& folder)
{
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.valid()) {
        return Failure{describeErrno(errno)};
    }
    // Some file systems cannot sync a folder at all; they have nothing to lose by it either.
    if (::fsync(fd.get()) != 0 && errno != EINVAL) {
        return Failure{describeErrno(errno)};
    }
    return {};
}

}  // namespace

Result<Bytes> readFile(const std::filesystem::path& path, std::size_t maxBytes)
{
    // Without O_NONBLOCK, opening a named pipe with no writer would hang here, before the check
    // for a regular file could refuse it.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!fd.valid()) {
        return Failure{fmt::format("cannot open {}: {}", path.filename().string(), describeErrno(errno))};
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        return Failure{fmt::format("cannot read {}: {}", path.filename().string(), describeErrno(errno))};
    }
    if (!S_ISREG(info.st_mode)) {
        return Failure{fmt::format("{} is not a file", path.filename().string())};
    }
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        return Failure{fmt::format("{} holds {} bytes, more than the {} allowed", path.filename().string(),
                                   info.st_size, maxBytes)};
    }
    Bytes bytes(static_cast<std::size_t>(info.st_size));
    std::size_t done = 0;
    // The file may grow while it is read; one byte beyond the limit is enough to refuse it.
    while (true) {
        // The buffer must have room before each read, since a read of zero bytes returns 0 and
        // would pass for the end of the file. With a limit of 100 and a file of 10 bytes, the full
        // buffer grows to 101; the next read returns 0 and the result is cut back to 10. Had the
        // file grown to fill all 101, the next round would refuse it.
        if (done == bytes.size()) {
            if (bytes.size() > maxBytes) {
                return Failure{fmt::format("{} grew beyond the {} bytes allowed", path.filename().string(), maxBytes)};
            }
            bytes.resize(std::min(maxBytes + 1, std::max(done * 2, READ_CHUNK)));
        }
        const ssize_t got = ::read(fd.get(), bytes.data() + done, bytes.size() - done);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return Failure{fmt::format("cannot read {}: {}", path.filename().string(), describeErrno(errno))};
        }
        if (got == 0) {
            break;
        }
        done += static_cast<std::size_t>(got);
    }
    bytes.resize(done);
    return bytes;
}

Status writeFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes)
{
    const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
    std::error_code code;
    std::filesystem::create_directories(folder, code);
    if (code) {
        return Failure{fmt::format("cannot make the folder for {}: {}", path.filename().string(), code.message())};
    }

    // In the same folder as the target, because rename cannot cross file systems. mkostemp
    // replaces the six X's in place, so the string holds the real name afterwards.
    std::string temporary = (folder / fmt::format(".{}{}XXXXXX", path.filename().string(), PARTIAL_MARK)).string();
    FileDescriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
    if (!fd.valid()) {
        return Failure{fmt::format("cannot write {}: {}", path.filename().string(), describeErrno(errno))};
    }
    // The error number is passed in, so it is taken from errno before unlink can change it.
    auto fail = [&](std::string_view step, int error) -> Status {
        ::unlink(temporary.c_str());
        return Failure{fmt::format("cannot {} {}: {}", step, path.filename().string(), describeErrno(error))};
    };

    if (Status written = writeAll(fd.get(), bytes); !written) {
        ::unlink(temporary.c_str());
        return Failure{fmt::format("cannot write {}: {}", path.filename().string(), written.error())};
    }
    // Synced before the rename; otherwise a crash could leave the new name on content that never
    // reached the disk.
    if (::fsync(fd.get()) != 0) {
        return fail("sync", errno);
    }
    if (fd.close() != 0) {
        return fail("close", errno);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        return fail("replace", errno);
    }
    // The rename is what makes the new content the file's; syncing the folder makes the rename itself last.
    if (Status synced = syncFolder(folder); !synced) {
        // The new content is already in place here, so this failure means only that the rename may
        // not survive a crash, not that the old file is still there.
        return Failure{fmt::format("cannot sync the folder of {}: {}", path.filename().string(), synced.error())};
    }
    return {};
}

bool isPartialWrite(std::string_view fileName)
{
    // Matches the temporaries of any target: ".a.txt.partial-Ab12Cd" does, "a.txt.partial-Ab12Cd"
    // without the leading dot does not.
    return fileName.starts_with('.') && fileName.find(PARTIAL_MARK) != std::string_view::npos;
}

// Must not run during a write to the same path: it would delete that write's temporary, and the
// rename would then fail.
int removePartialWrites(const std::filesystem::path& path)
{
    const std::string prefix = fmt::format(".{}{}", path.filename().string(), PARTIAL_MARK);
    const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
    // Collected first, so that the folder is not changed while it is being iterated.
    std::vector<std::filesystem::path> leftovers;
    std::error_code code;
    for (auto it = std::filesystem::directory_iterator(folder, code); !code && it != std::filesystem::end(it);
         it.increment(code)) {
        if (it->path().filename().string().starts_with(prefix)) {
            leftovers.push_back(it->path());
        }
    }
    int removed = 0;
    for (const auto& leftover : leftovers) {
        removed += std::filesystem::remove(leftover, code) ? 1 : 0;
    }
    return removed;
}

Result<std::filesystem::path> moveAside(const std::filesystem::path& path, std::string_view suffix)
{
    for (int attempt = 1; attempt <= MOVE_ASIDE_ATTEMPTS; ++attempt) {
        std::filesystem::path target = path;
        // For "save.json" and the suffix "bad" the names tried are "save.json.bad", then
        // "save.json.bad-2", and so on.
        target += attempt == 1 ? fmt::format(".{}", suffix) : fmt::format(".{}-{}", suffix, attempt);
        // A hard link fails when the target exists, so nothing is ever replaced; the old name goes afterwards.
        if (::link(path.c_str(), target.c_str()) == 0) {
            // If the old name cannot be removed, the new one is taken back, so the file does not
            // stay under two names.
            if (::unlink(path.c_str()) != 0) {
                const int error = errno;
                ::unlink(target.c_str());
                return Failure{fmt::format("cannot move {} aside: {}", path.filename().string(), describeErrno(error))};
            }
            return target;
        }
        if (errno == EEXIST) {
            continue;
        }
        if (errno != EPERM && errno != EOPNOTSUPP && errno != EXDEV) {
            return Failure{fmt::format("cannot move {} aside: {}", path.filename().string(), describeErrno(errno))};
        }
        // A file system without hard links: rename only to a name that is free.
        std::error_code code;
        // symlink_status also counts a dangling link as taken, which following the link would
        // miss.
        if (std::filesystem::exists(std::filesystem::symlink_status(target, code))) {
            continue;
        }
        if (::rename(path.c_str(), target.c_str()) != 0) {
            return Failure{fmt::format("cannot move {} aside: {}", path.filename().string(), describeErrno(errno))};
        }
        return target;
    }
    return Failure{fmt::format("cannot move {} aside: every spare name is taken", path.filename().string())};
}

}  // namespace runtime
