#pragma once
/// The picture data of a module's picture symbols. Each is one `Picture`, shared by every bitmap that shows it
/// while anyone holds it: it decodes its file when first used, keeps its pixels only until they are in a texture,
/// and goes once nobody holds it. A picture that cannot be decoded shows nothing and is told once.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "runtime/display/Picture.h"
#include "runtime/modules/ModuleFile.h"
#include "runtime/render/Image.h"

namespace runtime {

/// Turns the bytes of a picture file into pixels; nothing on failure, with the reason in `error`.
using PictureDecoder = std::function<std::optional<Image>(std::span<const std::uint8_t> bytes, std::string* error)>;

class PictureCache {
public:
    /// Pictures that outlive `module` show nothing once it is gone.
    explicit PictureCache(std::shared_ptr<const ModuleFile> module, PictureDecoder decoder = decodeImage);

    /// The picture of symbol `name`; null, with a message, when the module has no picture of that name.
    /// A picture is shared: change a copy of it, not it.
    Ref<Picture> picture(std::string_view name);

    /// How many pictures someone holds right now.
    std::size_t heldCount() const;

private:
    std::shared_ptr<const ModuleFile> module_;
    PictureDecoder decoder_;
    std::map<std::string, Weak<Picture>, std::less<>> held_;
    /// The pictures whose faults were told, shared with the pictures' sources.
    std::shared_ptr<std::set<std::string>> told_;
};

}  // namespace runtime
