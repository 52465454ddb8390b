#pragma once
/// The host's delayed calls on the run's scheduler: one timer group, cancelled whole when the host goes.

#include "host/core/Delays.h"
#include "runtime/time/Timers.h"

namespace host {

class TimerDelays : public Delays {
public:
    explicit TimerDelays(runtime::Scheduler& scheduler) : timers_(scheduler) {}

    DelayHandle after(double ms, std::function<void()> fn) override;

private:
    runtime::Timers timers_;
};

}  // namespace host
