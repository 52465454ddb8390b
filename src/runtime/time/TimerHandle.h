#pragma once
/// The owner's hold on one timer or delayed call: it cancels the timer when it is destroyed or reassigned, or
/// on `cancel()`. Holding the handle is what keeps the call tied to its owner's life.

#include "runtime/events/CancelOnDrop.h"

namespace runtime {

class Job;

/// Ends the job without running it again.
void cancelJob(Job& job);

class [[nodiscard]] TimerHandle : public CancelOnDrop<Job, cancelJob> {
public:
    using CancelOnDrop::CancelOnDrop;

    /// Whether the timer is still to run (it may be paused).
    bool active() const;
};

}  // namespace runtime
