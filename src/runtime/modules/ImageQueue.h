#pragma once
/// Loads pictures one or a few at a time: a web address ("https://…") or a path within the package, fetched,
/// decoded and handed back as a `Picture`. Cross-promotion fills its strip through it, so that many icons never
/// fight for the network at once.
///
/// Loads start in the order asked for, at most `atOnce` together, and call back in that same order, each on a
/// later turn, never inside `load`. Dropping or cancelling the handle withdraws a load, which then never calls
/// back and makes room for the next one.

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "runtime/display/Picture.h"
#include "runtime/modules/ImageHandle.h"
#include "runtime/modules/PictureCache.h"
#include "runtime/net/HttpClient.h"
#include "runtime/storage/FileReader.h"
#include "runtime/storage/PackagedFiles.h"

namespace runtime {

class ImageQueue {
public:
    using Completion = std::function<void(Result<Ref<Picture>>)>;

    /// The largest picture file accepted, from either source.
    static constexpr std::size_t MAX_BYTES = std::size_t{16} * 1024 * 1024;

    ImageQueue(HttpClient& http, FileReader& files, PackagedFiles package, std::size_t atOnce = 1,
               PictureDecoder decoder = decodeImage);
    ~ImageQueue();
    ImageQueue(const ImageQueue&) = delete;
    ImageQueue& operator=(const ImageQueue&) = delete;

    /// Queues `source`; the picture has `density` pixels to a stage unit.
    [[nodiscard]] ImageHandle load(std::string source, Completion done, double density = Picture::ART_DENSITY);

    /// Loads not yet called back nor withdrawn, and of those the ones being fetched now.
    std::size_t pending() const { return entries_.size(); }
    std::size_t loading() const;

private:
    friend class ImageHandle;
    struct Entry;

    void start(const std::shared_ptr<Entry>& entry);
    void finish(const std::shared_ptr<Entry>& entry, Result<Ref<Picture>> result);
    void finish(const std::shared_ptr<Entry>& entry, std::span<const std::uint8_t> bytes);
    void withdraw(const std::shared_ptr<Entry>& entry);
    void startMore();
    void deliverDue();

    HttpClient& http_;
    FileReader& files_;
    PackagedFiles package_;
    std::size_t atOnce_;
    PictureDecoder decoder_;
    /// Every load not yet called back, in the order asked for.
    std::deque<std::shared_ptr<Entry>> entries_;
    /// Expires with the queue, so that a handle or a completion that outlives it does nothing.
    std::shared_ptr<ImageQueue*> self_;
};

}  // namespace runtime
