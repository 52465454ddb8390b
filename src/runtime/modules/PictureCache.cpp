#include "runtime/modules/PictureCache.h"

#include <fmt/format.h>

namespace runtime {

PictureCache::PictureCache(const ModuleFile& module, PictureDecoder decoder)
    : module_(module), decoder_(std::move(decoder))
{
}

std::shared_ptr<const Image> PictureCache::image(std::string_view name)
{
    const auto found = decoded_.find(name);
    if (found != decoded_.end()) {
        if (auto alive = found->second.lock()) {
            return alive;
        }
    }
    if (failed_.contains(name)) {
        return nullptr;
    }
    auto fail = [&](const std::string& message) -> std::shared_ptr<const Image> {
        failed_.emplace(name);
        tell(module_.messages(), message);
        return nullptr;
    };
    const auto* picture = module_.symbols().findAs<PictureSymbol>(name);
    if (!picture) {
        return fail(fmt::format("module \"{}\" has no picture \"{}\"", module_.name(), name));
    }
    auto bytes = module_.read(picture->path);
    if (!bytes) {
        return fail(bytes.error());
    }
    std::string error;
    auto pixels = decoder_(*bytes, &error);
    if (!pixels) {
        return fail(fmt::format("module \"{}\": picture {} cannot be decoded: {}", module_.name(), picture->path,
                                error.empty() ? "unknown format" : error));
    }
    auto shared = std::make_shared<const Image>(std::move(*pixels));
    decoded_.insert_or_assign(std::string(name), shared);
    return shared;
}

std::size_t PictureCache::decodedCount() const
{
    std::size_t count = 0;
    for (const auto& [name, image] : decoded_) {
        count += image.expired() ? 0 : 1;
    }
    return count;
}

}  // namespace runtime
