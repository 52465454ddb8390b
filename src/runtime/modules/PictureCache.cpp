#include "runtime/modules/PictureCache.h"

#include <set>

#include <fmt/format.h>

namespace runtime {

namespace {

/// Decodes one picture file of a module whenever its picture needs the pixels again.
class PictureSource {
public:
    PictureSource(Weak<const ModuleFile> module, PictureSymbol symbol, PictureDecoder decoder,
                  std::shared_ptr<std::set<std::string>> told)
        : module_(std::move(module)), symbol_(std::move(symbol)), decoder_(std::move(decoder)), told_(std::move(told))
    {
    }

    Image operator()() const
    {
        const auto module = module_.lock();
        if (!module) {
            return {};
        }
        auto bytes = module->read(symbol_.path);
        if (!bytes) {
            tellOnce(*module, bytes.error());
            return {};
        }
        std::string error;
        auto pixels = decoder_(*bytes, &error);
        if (!pixels) {
            tellOnce(*module, fmt::format("module \"{}\": picture {} cannot be decoded: {}", module->name(),
                                          symbol_.path, error.empty() ? "unknown format" : error));
            return {};
        }
        return std::move(*pixels);
    }

private:
    /// A picture decodes again each time it needs its pixels, and may be made again; its fault is worth one
    /// message, not one each time.
    void tellOnce(const ModuleFile& module, const std::string& message) const
    {
        if (told_->insert(symbol_.name).second) {
            tell(module.messages(), message);
        }
    }

    Weak<const ModuleFile> module_;
    PictureSymbol symbol_;
    PictureDecoder decoder_;
    std::shared_ptr<std::set<std::string>> told_;
};

}  // namespace

PictureCache::PictureCache(std::shared_ptr<const ModuleFile> module, PictureDecoder decoder)
    : module_(std::move(module)), decoder_(std::move(decoder)), told_(std::make_shared<std::set<std::string>>())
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
    auto picture = std::make_shared<Picture>(PictureSource(module_, *symbol, decoder_, told_), symbol->density);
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
