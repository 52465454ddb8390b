#include "runtime/storage/ReadHandle.h"

#include "runtime/storage/FileRequest.h"

namespace runtime {

void cancelRead(FileRequest& request)
{
    request.cancelled = true;
    // The completion may hold the very objects that are going away; let go of it now.
    request.done = nullptr;
}

bool ReadHandle::pending() const
{
    const auto request = held();
    return request && !request->cancelled && request->done;
}

}  // namespace runtime
