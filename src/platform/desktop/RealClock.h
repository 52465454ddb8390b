#pragma once
/// The desktop's clock: real time from a steady source, so that changing the system's time moves nothing.

#include <chrono>

#include "runtime/time/Clock.h"

namespace platform::desktop {

class RealClock : public runtime::Clock {
public:
    double nowMs() const override
    {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace platform::desktop
