#include "runtime/extensions/NativeExtension.h"

#include "runtime/events/Errors.h"

namespace runtime {

void NativeExtension::queueStatus(std::string code, std::string level)
{
    const std::lock_guard lock(mutex_);
    queued_.emplace_back(std::move(code), std::move(level));
}

void NativeExtension::deliverStatus()
{
    std::vector<std::pair<std::string, std::string>> due;
    {
        const std::lock_guard lock(mutex_);
        due.swap(queued_);
    }
    // A listener may drop the last reference to this extension.
    const auto keep = shared_from_this();
    for (auto& [code, level] : due) {
        StatusEvent event(std::move(code), std::move(level));
        guarded("extension status", [&] { post(event); });
    }
}

}  // namespace runtime
