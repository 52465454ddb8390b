#pragma once
/// Where a channel stands in its sound at a given time, worked out from when it started. Both devices keep
/// positions this way: the silent one has nothing else, and the mixer's own counters run on another thread.

#include <cmath>
#include <limits>

#include "runtime/audio/AudioDevice.h"

namespace runtime {

class ChannelTimeline {
public:
    ChannelTimeline(double startedAtMs, double lengthMs, const PlayRequest& request)
        : startedAt_(startedAtMs), startMs_(clampStart(request.startMs, lengthMs)), span_(lengthMs - startMs_),
          plays_(request.loops < 0 ? 1.0 : request.loops + 1.0)
    {
    }

    /// The clock time at which the last repeat ends.
    double endMs() const { return startedAt_ + span_ * plays_; }
    bool finishedAt(double nowMs) const { return nowMs >= endMs(); }

    /// The place in the sound at `nowMs`: each repeat runs from the start position to the end of the sound.
    double positionAt(double nowMs) const
    {
        if (span_ <= 0) {
            return startMs_;
        }
        const double elapsed = nowMs - startedAt_;
        if (elapsed <= 0) {
            return startMs_;
        }
        if (elapsed >= span_ * plays_) {
            return startMs_ + span_;
        }
        return startMs_ + std::fmod(elapsed, span_);
    }

private:
    static double clampStart(double startMs, double lengthMs)
    {
        if (!(startMs > 0)) {
            return 0;
        }
        return startMs < lengthMs ? startMs : lengthMs;
    }

    double startedAt_;
    double startMs_;
    double span_;
    double plays_;
};

}  // namespace runtime
