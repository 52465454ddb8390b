/*
 * Keeps the frame hooks and runs them in the order they were added. Removal only marks an entry,
 * and the next `run` erases it. Each hook's latest answer is kept in its entry for `wantFrames`,
 * where a hook that has not run yet counts as wanting frames.
 */
#include "runtime/time/FrameHooks.h"

#include <algorithm>

#include "runtime/events/Errors.h"

namespace runtime {

std::shared_ptr<FrameHooks::Entry> FrameHooks::add(Hook hook)
{
    auto entry = std::make_shared<Entry>();
    entry->hook = std::move(hook);
    entries_.push_back(entry);
    return entry;
}

void FrameHooks::run(const FrameTime& frame)
{
    std::erase_if(entries_, [](const auto& entry) { return entry->removed; });
    // Hooks may add others while they run, which would upset a loop over `entries_` itself; the
    // copy also keeps each entry alive during its call.
    const auto snapshot = entries_;
    for (const auto& entry : snapshot) {
        if (entry->removed) {
            continue;
        }
        // Stays true when the hook gives no answer, so it is asked again on the next frame.
        bool wants = true;
        guarded("frame hook", [&] { wants = entry->hook(frame); });
        entry->wantsFrames = wants;
    }
}

bool FrameHooks::wantFrames() const
{
    return std::any_of(entries_.begin(), entries_.end(),
                       [](const auto& entry) { return !entry->removed && entry->wantsFrames; });
}

}  // namespace runtime
