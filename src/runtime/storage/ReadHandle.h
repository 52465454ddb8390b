#pragma once
/// The caller's hold on one queued file read. Dropping it cancels the read, so a screen that goes away takes its
/// pending reads with it; a cancelled read never calls back.

#include "runtime/events/CancelOnDrop.h"

namespace runtime {

struct FileRequest;

/// Marks the read cancelled and lets go of its completion.
void cancelRead(FileRequest& request);

class ReadHandle : public CancelOnDrop<FileRequest, cancelRead> {
public:
    using CancelOnDrop::CancelOnDrop;

    /// Whether the read is queued and will still call back.
    bool pending() const;
};

}  // namespace runtime
