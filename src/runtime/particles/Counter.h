#pragma once
/// Decides how many particles an emitter releases: some when it starts, more as time passes.

namespace runtime {

class Counter {
public:
    virtual ~Counter() = default;
    /// How many particles to release as the emitter starts.
    virtual int startCount() = 0;
    /// How many to release after `seconds` more.
    virtual int countFor(double seconds) = 0;
    /// Whether it will release no more.
    virtual bool complete() const = 0;
};

}  // namespace runtime
