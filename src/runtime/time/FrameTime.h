#pragma once
/// The frame that the scheduler is running: its time, the time of the frame after it, and how long it has been
/// since the frame before.

namespace runtime {

struct FrameTime {
    double nowMs = 0;
    double nextMs = 0;
    double elapsedMs = 0;
};

}  // namespace runtime
