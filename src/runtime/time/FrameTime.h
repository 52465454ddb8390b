#pragma once
/// The frame that the scheduler is running: its time, the time of the frame after it, and how long it has been
/// since the frame before; after frames that nothing wanted were skipped, one frame's time, so that what
/// starts moving then does not leap by the whole quiet spell.

namespace runtime {

struct FrameTime {
    double nowMs = 0;
    double nextMs = 0;
    double elapsedMs = 0;
};

}  // namespace runtime
