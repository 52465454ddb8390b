#pragma once
/// The picture data of a module's picture symbols. Each is one `Picture`, shared by every bitmap that shows it
/// while anyone holds it: it knows its size from its file's header, decodes its file when first used (on a
/// thread of the cache's own once it comes on a stage, so that a room's pictures decode side by side while the
/// room is still being built), keeps its pixels only until they are in a texture, and goes once nobody holds it.
/// A picture that cannot be decoded shows nothing and is told once.

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "runtime/display/Picture.h"
#include "runtime/modules/BackgroundJobs.h"
#include "runtime/modules/ModuleFile.h"
#include "runtime/modules/PictureSource.h"
#include "runtime/render/Image.h"

namespace runtime {

class PictureCache {
public:
    /// Threads that decode ahead: a room's pictures are many and of every size, and a few threads already
    /// keep pace with the building of the room on a machine shared with others.
    static constexpr std::size_t DECODE_THREADS = 3;

    /// Pictures that outlive `module` show nothing once it is gone.
    explicit PictureCache(std::shared_ptr<const ModuleFile> module, PictureDecoder decoder = decodeImage,
                          std::size_t decodeThreads = DECODE_THREADS);

    /// The picture of symbol `name`; null, with a message, when the module has no picture of that name.
    /// A picture is shared: change a copy of it, not it.
    Ref<Picture> picture(std::string_view name);

    /// How many pictures someone holds right now.
    std::size_t heldCount() const;

private:
    std::shared_ptr<const ModuleFile> module_;
    PictureDecoder decoder_;
    std::map<std::string, Weak<Picture>, std::less<>> held_;
    /// The decoding ahead of each picture made, by name; one outlives its picture only while a job decodes for it.
    std::map<std::string, std::weak_ptr<PictureSource::Ahead>, std::less<>> aheads_;
    /// The pictures whose faults were told, shared with the pictures' sources.
    std::shared_ptr<std::set<std::string>> told_;
    /// Last, so that it goes first: its running jobs end while the module is still held.
    std::shared_ptr<BackgroundJobs> jobs_;
};

}  // namespace runtime
