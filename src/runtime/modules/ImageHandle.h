#pragma once
/// The caller's hold on one queued picture load. Dropping it withdraws the load, which then never calls back.

#include <memory>
#include <utility>

namespace runtime {

class ImageQueue;

class ImageHandle {
public:
    ImageHandle() = default;
    ImageHandle(std::weak_ptr<ImageQueue*> queue, std::weak_ptr<void> entry)
        : queue_(std::move(queue)), entry_(std::move(entry))
    {
    }
    ~ImageHandle() { cancel(); }
    ImageHandle(ImageHandle&& other) noexcept = default;
    ImageHandle& operator=(ImageHandle&& other) noexcept
    {
        if (this != &other) {
            cancel();
            queue_ = std::move(other.queue_);
            entry_ = std::move(other.entry_);
        }
        return *this;
    }
    ImageHandle(const ImageHandle&) = delete;
    ImageHandle& operator=(const ImageHandle&) = delete;

    /// Withdraws the load if it has not called back yet; harmless at any time, also after the queue is gone.
    void cancel();
    /// Whether the load will still call back.
    bool pending() const { return !entry_.expired() && !queue_.expired(); }

private:
    std::weak_ptr<ImageQueue*> queue_;
    std::weak_ptr<void> entry_;
};

}  // namespace runtime
