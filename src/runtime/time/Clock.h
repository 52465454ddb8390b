#pragma once
/// The one clock that all logic reads. The desktop's follows real time; the headless one moves only when told.

#include <cstdint>

namespace runtime {

class Clock {
public:
    virtual ~Clock() = default;
    /// Milliseconds since the clock started; never goes back.
    virtual double nowMs() const = 0;
};

/// A clock that a test or the headless platform moves by hand.
class ManualClock : public Clock {
public:
    double nowMs() const override { return now_; }
    void advance(double ms) { now_ += ms; }
    void set(double ms) { now_ = ms > now_ ? ms : now_; }

private:
    double now_ = 0;
};

}  // namespace runtime
