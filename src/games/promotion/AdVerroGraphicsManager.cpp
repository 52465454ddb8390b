/*
 * Loads pictures in batches and fills a cache by name. loadAssets starts one load per name and
 * returns the handles, while the callbacks share a counter and a result list; the last arrival
 * copies the results into the cache and calls done. After one failure nothing of that batch is
 * cached.
 */
#include "games/promotion/AdVerroGraphicsManager.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/modules/ImageQueue.h"

namespace games {

bool PictureBatch::pending() const
{
    // A batch without loads is never pending.
    return std::any_of(loads_.begin(), loads_.end(), [](const auto& load) { return load.pending(); });
}

AdVerroGraphicsManager::AdVerroGraphicsManager(runtime::ImageQueue& images, Log log)
    : images_(images), log_(std::move(log))
{
}

PictureBatch AdVerroGraphicsManager::loadAssets(const std::vector<std::string>& folders,
                                                const std::vector<std::string>& names, std::function<void()> done)
{
    if (folders.size() != names.size()) {
        throw std::invalid_argument("a picture batch needs one folder for each name");
    }
    struct Batch {
        std::vector<std::string> names;
        std::vector<runtime::Ref<runtime::Picture>> pictures;
        std::size_t missing = 0;
        bool failed = false;
        std::function<void()> done;
    };
    auto batch = std::make_shared<Batch>();
    batch->names = names;
    batch->pictures.resize(names.size());
    // Set to the full count before the first load, so a picture arriving at once cannot end the
    // batch early: with two names it goes 2, 1, 0.
    batch->missing = names.size();
    batch->done = std::move(done);
    std::vector<runtime::ImageHandle> loads;
    for (std::size_t index = 0; index < names.size(); ++index) {
        const std::string source = folders[index] + names[index];
        auto arrived = [batch, index, source, cache = cache_,
                        log = log_](runtime::Result<runtime::Ref<runtime::Picture>> result) {
            if (batch->failed) {
                return;
            }
            if (!result) {
                batch->failed = true;
                if (log) {
                    log("Can't load assets ! " + source + ": " + result.error());
                }
                return;
            }
            // Each result goes to its own index, so the order of arrival does not matter.
            batch->pictures[index] = std::move(*result);
            if (--batch->missing > 0) {
                return;
            }
            // The cache is filled before done runs, so done can already fetch the batch's pictures
            // with getAsset.
            for (std::size_t i = 0; i < batch->names.size(); ++i) {
                (*cache)[batch->names[i]] = batch->pictures[i];
            }
            if (batch->done) {
                batch->done();
            }
        };
        loads.push_back(images_.load(source, std::move(arrived)));
    }
    return PictureBatch(std::move(loads));
}

runtime::Ref<runtime::Picture> AdVerroGraphicsManager::getAsset(std::string_view name) const
{
    // A name that is not cached gives a null reference.
    const auto found = cache_->find(name);
    return found == cache_->end() ? nullptr : found->second;
}

bool AdVerroGraphicsManager::hasAsset(std::string_view name) const
{
    return cache_->find(name) != cache_->end();
}

}  // namespace games
