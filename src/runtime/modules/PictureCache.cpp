#include "runtime/modules/PictureCache.h"

#include <set>

#include <fmt/format.h>

#include "runtime/modules/PictureSource.h"
#include "runtime/render/PictureSize.h"

namespace runtime {

PictureCache::PictureCache(std::shared_ptr<const ModuleFile> module, PictureDecoder decoder, std::size_t decodeThreads)
    : module_(std::move(module)), decoder_(std::move(decoder)), told_(std::make_shared<std::set<std::string>>()),
      jobs_(std::make_shared<BackgroundJobs>(decodeThreads))
{
}

Ref<Picture> PictureCache::picture(std::string_view name)
{
    const auto found = held_.find(name);
    if (found != held_.end()) {
        if (auto alive = found->second.lock()) {
            return alive;
        }
    }
    const auto* symbol = module_->symbols().findAs<PictureSymbol>(name);
    if (!symbol) {
        module_->tell(fmt::format("there is no picture \"{}\"", name));
        return nullptr;
    }
    // The header alone tells the size that layouts ask for long before the pixels are needed.
    const auto head = module_->readHead(symbol->path, PICTURE_HEAD_BYTES);
    const std::optional<Size> size = head ? pictureSizeOf(*head) : std::nullopt;
    // A picture let go while its file was decoding (a screen closed as the next one opens) leaves the job to
    // the next picture of that name.
    std::shared_ptr<PictureSource::Ahead> running;
    if (const auto earlier = aheads_.find(name); earlier != aheads_.end()) {
        running = earlier->second.lock();
    }
    const PictureSource source(module_, *symbol, decoder_, told_, jobs_, std::move(running));
    // Entries of pictures let go, whose jobs are over, serve nobody: a long run through many rooms would keep one
    // for every picture it ever showed.
    std::erase_if(aheads_, [](const auto& entry) { return entry.second.expired(); });
    std::erase_if(held_, [](const auto& entry) { return entry.second.expired(); });
    aheads_.insert_or_assign(std::string(name), source.ahead());
    auto picture =
        std::make_shared<Picture>(source, symbol->density, size,
                                  DecodeAhead{[source] { source.startAhead(); }, [source] { source.cancelAhead(); }});
    held_.insert_or_assign(std::string(name), picture);
    return picture;
}

std::size_t PictureCache::heldCount() const
{
    std::size_t count = 0;
    for (const auto& [name, picture] : held_) {
        count += picture.expired() ? 0 : 1;
    }
    return count;
}

}  // namespace runtime
