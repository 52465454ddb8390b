/*
 * Runs file reads on one worker thread and their completions on the thread that calls `deliver`. A
 * request normally sits in two deques: `queue_` fixes the order of delivery, while `toRead_` feeds
 * the worker. The worker reads with the mutex released, then stores the result and sets `finished`
 * under it; `deliver` takes finished or cancelled requests off the front of `queue_`.
 */
#include "runtime/storage/FileReader.h"

#include <vector>

#include "runtime/events/Errors.h"
#include "runtime/storage/FileRequest.h"

namespace runtime {

// `worker_` is the last member declared, so the mutex, the conditions and the deques exist before
// the thread starts to use them.
FileReader::FileReader(std::function<void()> wake) : wake_(std::move(wake)), worker_([this] { work(); }) {}

// A read in progress is finished before the join returns. Reads not yet started are dropped, and
// completions not yet delivered never run.
FileReader::~FileReader()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    queued_.notify_all();
    worker_.join();
}

ReadHandle FileReader::read(std::filesystem::path path, std::size_t maxBytes, Completion done)
{
    auto request = std::make_shared<FileRequest>();
    request->path = std::move(path);
    request->maxBytes = maxBytes;
    request->done = std::move(done);
    return queue(request);
}

ReadHandle FileReader::read(const FileFolder& folder, std::string_view path, std::size_t maxBytes, Completion done)
{
    auto located = folder.locate(path);
    if (located) {
        return read(std::move(*located), maxBytes, std::move(done));
    }
    // Already finished, but still delivered by a later frame, in its turn among the others.
    auto request = std::make_shared<FileRequest>();
    request->path = std::filesystem::path(path).filename();
    request->done = std::move(done);
    // The result is in place before the request is queued, and the request never enters `toRead_`,
    // so the worker does not see it.
    request->result.emplace(Failure{located.error()});
    request->finished = true;
    std::lock_guard lock(mutex_);
    queue_.push_back(request);
    return ReadHandle(request);
}

ReadHandle FileReader::queue(const std::shared_ptr<FileRequest>& request)
{
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(request);
        toRead_.push_back(request);
    }
    queued_.notify_one();
    return ReadHandle(request);
}

void FileReader::work()
{
    while (true) {
        std::shared_ptr<FileRequest> request;
        {
            std::unique_lock lock(mutex_);
            queued_.wait(lock, [&] { return stopping_ || !toRead_.empty(); });
            if (stopping_) {
                return;
            }
            request = std::move(toRead_.front());
            toRead_.pop_front();
            // Set under the same lock as the pop; otherwise `settle` could find `toRead_` empty
            // and miss the read just begun.
            reading_ = true;
        }
        std::optional<Result<Bytes>> result;
        if (!request->cancelled) {
            result.emplace(readFile(request->path, request->maxBytes));
        }
        {
            std::lock_guard lock(mutex_);
            request->result = std::move(result);
            request->finished = true;
            reading_ = false;
        }
        finished_.notify_all();
        if (wake_) {
            wake_();
        }
    }
}

void FileReader::deliver()
{
    std::vector<std::shared_ptr<FileRequest>> due;
    {
        std::lock_guard lock(mutex_);
        // A cancelled read leaves at once, even while the worker still reads it, so it holds up nothing.
        while (!queue_.empty() && (queue_.front()->finished || queue_.front()->cancelled)) {
            if (!queue_.front()->cancelled) {
                due.push_back(queue_.front());
            }
            queue_.pop_front();
        }
    }
    // The lock is released by now, so a completion may call `read` or `pending` without deadlock.
    for (const auto& request : due) {
        // An earlier completion may have cancelled this one.
        if (request->cancelled || !request->done || !request->result) {
            continue;
        }
        // Moved out before the call, so that cancelling the read from inside its own completion
        // does not destroy the function that is running.
        auto done = std::move(request->done);
        request->done = nullptr;
        guarded("file read of " + request->path.filename().string(), [&] { done(std::move(*request->result)); });
    }
}

bool FileReader::settle(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(mutex_);
    // Covers the reading only: finished results still wait for `deliver`.
    return finished_.wait_for(lock, timeout, [&] { return toRead_.empty() && !reading_; });
}

std::size_t FileReader::pending() const
{
    std::lock_guard lock(mutex_);
    std::size_t count = 0;
    for (const auto& request : queue_) {
        count += request->cancelled ? 0 : 1;
    }
    return count;
}

}  // namespace runtime
