#pragma once
/// The caller's hold on one queued file read. Dropping it cancels the read, so a screen that goes away takes its
/// pending reads with it; a cancelled read never calls back.

#include <memory>

namespace runtime {

struct FileRequest;

class ReadHandle {
public:
    ReadHandle() = default;
    explicit ReadHandle(std::weak_ptr<FileRequest> request) : request_(std::move(request)) {}
    ~ReadHandle() { cancel(); }
    ReadHandle(ReadHandle&& other) noexcept = default;
    ReadHandle& operator=(ReadHandle&& other) noexcept;
    ReadHandle(const ReadHandle&) = delete;
    ReadHandle& operator=(const ReadHandle&) = delete;

    /// Cancels the read if it has not called back yet; harmless at any time, also after the reader is gone.
    void cancel();
    /// Whether the read is queued and will still call back.
    bool pending() const;

private:
    std::weak_ptr<FileRequest> request_;
};

}  // namespace runtime
