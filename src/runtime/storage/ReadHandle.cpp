#include "runtime/storage/ReadHandle.h"

#include "runtime/storage/FileRequest.h"

namespace runtime {

ReadHandle& ReadHandle::operator=(ReadHandle&& other) noexcept
{
    if (this != &other) {
        cancel();
        request_ = std::move(other.request_);
    }
    return *this;
}

void ReadHandle::cancel()
{
    if (auto request = request_.lock()) {
        request->cancelled = true;
        // The completion may hold the very objects that are going away; let go of it now.
        request->done = nullptr;
    }
    request_.reset();
}

bool ReadHandle::pending() const
{
    const auto request = request_.lock();
    return request && !request->cancelled && request->done;
}

}  // namespace runtime
