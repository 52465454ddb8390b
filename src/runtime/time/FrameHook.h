#pragma once
/// The hold on one frame hook: the hook runs every frame until this handle is destroyed or `remove()` is called.

#include <memory>

#include "runtime/time/FrameHooks.h"

namespace runtime {

class [[nodiscard]] FrameHook {
public:
    FrameHook() = default;
    explicit FrameHook(std::weak_ptr<FrameHooks::Entry> entry) : entry_(std::move(entry)) {}
    ~FrameHook() { remove(); }
    FrameHook(FrameHook&&) noexcept = default;
    FrameHook& operator=(FrameHook&& other) noexcept
    {
        if (this != &other) {
            remove();
            entry_ = std::move(other.entry_);
        }
        return *this;
    }
    FrameHook(const FrameHook&) = delete;
    FrameHook& operator=(const FrameHook&) = delete;

    void remove()
    {
        if (auto entry = entry_.lock()) {
            entry->removed = true;
        }
        entry_.reset();
    }

private:
    std::weak_ptr<FrameHooks::Entry> entry_;
};

}  // namespace runtime
