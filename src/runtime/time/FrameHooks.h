#pragma once
/// The frame hooks of a scheduler: run at the end of every frame, in the order they were added, each answering
/// whether it wants the next frame even when nothing else falls due in it.

#include <functional>
#include <memory>
#include <vector>

#include "runtime/time/FrameTime.h"

namespace runtime {

class FrameHooks {
public:
    using Hook = std::function<bool(const FrameTime&)>;

    struct Entry {
        Hook hook;
        bool wantsFrames = true;
        bool removed = false;
    };

    std::shared_ptr<Entry> add(Hook hook);
    /// Runs every hook added before this call and not removed by the time its turn comes.
    void run(const FrameTime& frame);
    bool wantFrames() const;

private:
    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace runtime
