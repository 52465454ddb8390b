#pragma once
/// The decoded pixels of a module's pictures. A picture is decoded when it is first asked for and shared by all
/// who hold it; once nobody holds it, its memory goes, and the next request decodes it again.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "runtime/modules/ModuleFile.h"
#include "runtime/render/Image.h"

namespace runtime {

/// Turns the bytes of a picture file into pixels; nothing on failure, with the reason in `error`.
using PictureDecoder = std::function<std::optional<Image>(std::span<const std::uint8_t> bytes, std::string* error)>;

class PictureCache {
public:
    /// `module` must outlive the cache.
    PictureCache(const ModuleFile& module, PictureDecoder decoder);

    /// The pixels of picture symbol `name`; null when there is no such picture or it cannot be decoded, which is
    /// told once for each picture.
    std::shared_ptr<const Image> image(std::string_view name);

    /// How many pictures are decoded and held by someone right now.
    std::size_t decodedCount() const;

private:
    const ModuleFile& module_;
    PictureDecoder decoder_;
    std::map<std::string, std::weak_ptr<const Image>, std::less<>> decoded_;
    std::set<std::string, std::less<>> failed_;
};

}  // namespace runtime
