#pragma once
/// Reads files off the main thread and hands each result back on a later frame, in the order they were asked
/// for. A read never completes inside the call that asks for it, and a cancelled one never calls back.
///
/// One worker thread reads; `deliver`, called once a frame on the main thread, runs the completions of the reads
/// that have finished, stopping at the first one still being read so that the order holds. Reads asked for by a
/// completion wait for the next frame.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "runtime/storage/FileFolder.h"
#include "runtime/storage/FileIo.h"
#include "runtime/storage/ReadHandle.h"
#include "runtime/storage/Result.h"

namespace runtime {

class FileReader {
public:
    using Completion = std::function<void(Result<Bytes>)>;

    /// `wake` is called on the worker thread whenever a read finishes, so that a sleeping main loop comes round.
    explicit FileReader(std::function<void()> wake = {});
    ~FileReader();
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;

    /// Queues a read of the whole file at `path`, failing when it holds more than `maxBytes`. The read lives as
    /// long as the handle.
    [[nodiscard]] ReadHandle read(std::filesystem::path path, std::size_t maxBytes, Completion done);
    /// Queues a read of `path` within `folder` (the package, app storage). A path that the folder refuses fails
    /// on a later frame like any other read.
    [[nodiscard]] ReadHandle read(const FileFolder& folder, std::string_view path, std::size_t maxBytes,
                                  Completion done);

    /// Runs the completions that are due, in request order. Errors that escape a completion are reported and the
    /// rest still run.
    void deliver();

    /// Waits until every queued read has finished reading, or `timeout` has passed; true when none is left
    /// unread. The headless platform calls it before each frame so that a recorded run replays exactly.
    bool settle(std::chrono::milliseconds timeout);

    /// Reads queued and not yet delivered nor cancelled.
    std::size_t pending() const;

private:
    ReadHandle queue(const std::shared_ptr<FileRequest>& request);
    void work();

    std::function<void()> wake_;
    mutable std::mutex mutex_;
    std::condition_variable queued_;
    std::condition_variable finished_;
    /// Every read not yet delivered, in request order.
    std::deque<std::shared_ptr<FileRequest>> queue_;
    /// The reads that the worker has yet to start.
    std::deque<std::shared_ptr<FileRequest>> toRead_;
    bool reading_ = false;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace runtime
