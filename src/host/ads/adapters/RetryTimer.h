#pragma once
/// A timer that an adapter starts when its network has nothing to offer and stops when the app leaves the front.
/// Starting one that runs changes nothing, so at most one tick is pending; a repeating one arms itself again
/// before each tick.

#include <functional>
#include <utility>

#include "host/core/Delays.h"

namespace host {

class RetryTimer {
public:
    RetryTimer(Delays& delays, double ms, bool repeating, std::function<void()> tick)
        : delays_(delays), ms_(ms), repeating_(repeating), tick_(std::move(tick))
    {
    }

    void start()
    {
        if (!running()) {
            arm();
        }
    }
    void stop() { pending_.cancel(); }
    bool running() const { return pending_.pending(); }

private:
    void arm()
    {
        pending_ = delays_.after(ms_, [this] {
            if (repeating_) {
                arm();
            }
            tick_();
        });
    }

    Delays& delays_;
    double ms_;
    bool repeating_;
    std::function<void()> tick_;
    DelayHandle pending_;
};

}  // namespace host
