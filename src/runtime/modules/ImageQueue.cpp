#include "runtime/modules/ImageQueue.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

namespace runtime {

namespace {

bool isWebAddress(std::string_view source)
{
    return source.starts_with("http://") || source.starts_with("https://");
}

/// The first status that counts as a refusal of the picture.
constexpr int FIRST_ERROR_STATUS = 400;

}  // namespace

struct ImageQueue::Entry {
    std::string source;
    double density = Picture::ART_DENSITY;
    Completion done;
    bool started = false;
    /// Set once the load has ended; it is handed over when every load before it has been.
    std::optional<Result<Ref<Picture>>> result;
    HttpHandle request;
    ReadHandle read;
};

void ImageHandle::cancel()
{
    const auto queue = queue_.lock();
    const auto entry = entry_.lock();
    queue_.reset();
    entry_.reset();
    if (queue && entry) {
        (*queue)->withdraw(std::static_pointer_cast<ImageQueue::Entry>(entry));
    }
}

ImageQueue::ImageQueue(HttpClient& http, FileReader& files, PackagedFiles package, std::size_t atOnce,
                       PictureDecoder decoder)
    : http_(http), files_(files), package_(std::move(package)), atOnce_(std::max<std::size_t>(atOnce, 1)),
      decoder_(std::move(decoder)), self_(std::make_shared<ImageQueue*>(this))
{
}

// The entries go with the queue, and their request and read handles cancel what is still in flight.
ImageQueue::~ImageQueue() = default;

ImageHandle ImageQueue::load(std::string source, Completion done, double density)
{
    auto entry = std::make_shared<Entry>();
    entry->source = std::move(source);
    entry->density = density;
    entry->done = std::move(done);
    entries_.push_back(entry);
    startMore();
    return ImageHandle(self_, entry);
}

std::size_t ImageQueue::loading() const
{
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                  [](const auto& entry) { return entry->started && !entry->result; }));
}

void ImageQueue::startMore()
{
    std::size_t busy = loading();
    for (const auto& entry : entries_) {
        if (busy >= atOnce_) {
            break;
        }
        if (!entry->started) {
            start(entry);
            ++busy;
        }
    }
}

void ImageQueue::start(const std::shared_ptr<Entry>& entry)
{
    entry->started = true;
    const std::weak_ptr<Entry> weak = entry;
    // Both sources call back on a later turn, and not at all once their handle (held by the entry) has gone.
    if (isWebAddress(entry->source)) {
        entry->request = http_.send(HttpRequest::get(entry->source), [this, weak](HttpResult& result) {
            const auto held = weak.lock();
            if (!held) {
                return;
            }
            if (!result.ok()) {
                finish(held, Failure{"cannot load picture " + held->source + ": " + result.reason});
            } else if (result.response.status >= FIRST_ERROR_STATUS) {
                finish(held, Failure{"cannot load picture " + held->source + ": status " +
                                     std::to_string(result.response.status)});
            } else {
                const auto& body = result.response.body;
                finish(held, std::span(reinterpret_cast<const std::uint8_t*>(body.data()), body.size()));
            }
        });
        return;
    }
    entry->read = files_.read(package_, entry->source, MAX_BYTES, [this, weak](Result<Bytes> bytes) {
        const auto held = weak.lock();
        if (!held) {
            return;
        }
        if (!bytes) {
            finish(held, Failure{"cannot load picture " + held->source + ": " + bytes.error()});
        } else {
            finish(held, std::span<const std::uint8_t>(*bytes));
        }
    });
}

void ImageQueue::finish(const std::shared_ptr<Entry>& entry, std::span<const std::uint8_t> bytes)
{
    std::string error;
    auto image = decoder_(bytes, &error);
    if (!image) {
        finish(entry, Failure{"picture " + entry->source + " cannot be decoded: " + error});
        return;
    }
    finish(entry, std::make_shared<Picture>(std::move(*image), entry->density));
}

void ImageQueue::finish(const std::shared_ptr<Entry>& entry, Result<Ref<Picture>> result)
{
    entry->result = std::move(result);
    deliverDue();
}

void ImageQueue::withdraw(const std::shared_ptr<Entry>& entry)
{
    std::erase(entries_, entry);
    entry->request.cancel();
    entry->read.cancel();
    // A withdrawn load may have held back finished ones behind it, and it makes room for one more.
    deliverDue();
}

void ImageQueue::deliverDue()
{
    const std::weak_ptr<ImageQueue*> alive = self_;
    while (!entries_.empty() && entries_.front()->result) {
        const auto entry = entries_.front();
        entries_.pop_front();
        // Room is made first, so that a completion that loads more queues behind what waits already.
        startMore();
        const auto done = std::move(entry->done);
        if (done) {
            done(std::move(*entry->result));
        }
        if (alive.expired()) {
            return;  // the completion took the queue with it
        }
    }
    startMore();
}

}  // namespace runtime
