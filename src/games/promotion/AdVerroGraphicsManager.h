#pragma once
/// The promotion's pictures: loaded in batches, then kept by bare file name for the rest of the game's run, so
/// that a picture is fetched and decoded once whatever base or folder it came from, and a second opening of a
/// promotion screen builds from memory.
///
/// A batch calls back once, when every one of its pictures is in. A picture that fails is told, and its batch
/// never calls back; dropping the batch's handle withdraws whatever it still waits for.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display/Picture.h"
#include "runtime/modules/ImageHandle.h"

namespace runtime {
class ImageQueue;
}

namespace games {

/// The loads of one batch; dropping it withdraws them.
class [[nodiscard]] PictureBatch {
public:
    PictureBatch() = default;
    explicit PictureBatch(std::vector<runtime::ImageHandle> loads) : loads_(std::move(loads)) {}

    bool pending() const;
    void cancel() { loads_.clear(); }

private:
    std::vector<runtime::ImageHandle> loads_;
};

class AdVerroGraphicsManager {
public:
    using Log = std::function<void(std::string_view)>;

    /// `images` must outlive the manager.
    AdVerroGraphicsManager(runtime::ImageQueue& images, Log log);

    /// Loads folders[i] + names[i] for every i as one batch; once all are in, caches each under names[i]
    /// (replacing an entry of that name) and calls `done`. The lists have the same length.
    PictureBatch loadAssets(const std::vector<std::string>& folders, const std::vector<std::string>& names,
                            std::function<void()> done);

    runtime::Ref<runtime::Picture> getAsset(std::string_view name) const;
    bool hasAsset(std::string_view name) const;

private:
    using Cache = std::map<std::string, runtime::Ref<runtime::Picture>, std::less<>>;

    runtime::ImageQueue& images_;
    Log log_;
    /// Shared with the batches' callbacks, which may come after the manager is gone.
    std::shared_ptr<Cache> cache_ = std::make_shared<Cache>();
};

}  // namespace games
