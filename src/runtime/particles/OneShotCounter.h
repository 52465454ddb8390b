#pragma once
/// A counter that releases all its particles at once, when the emitter starts, and then none.

#include "runtime/particles/Counter.h"

namespace runtime {

class OneShotCounter : public Counter {
public:
    explicit OneShotCounter(int count) : count_(count) {}

    int startCount() override
    {
        started_ = true;
        return count_;
    }
    int countFor(double /*seconds*/) override { return 0; }
    bool complete() const override { return started_; }

private:
    int count_;
    bool started_ = false;
};

}  // namespace runtime
