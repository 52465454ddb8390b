#include "runtime/modules/PictureCache.h"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <set>
#include <string_view>

#include <fmt/format.h>

#include "runtime/render/PictureSize.h"

namespace runtime {

namespace {

/// What one decoding of a picture file gives: its pixels, or the fault to tell.
struct Decoded {
    std::optional<Image> pixels;
    std::string fault;
};

/// A picture's decoding ahead of its first use, shared by its source and the job that does it.
struct Ahead {
    enum class Stage { None, Queued, Running, Done };

    std::mutex mutex;
    std::condition_variable done;
    Stage stage = Stage::None;
    /// Set while running when nobody wants the result any more; the job then drops it.
    bool unwanted = false;
    Decoded result;
};

std::string failure(const ModuleFile& module, const PictureSymbol& symbol, std::string_view reason)
{
    return fmt::format("module \"{}\": picture {} cannot be decoded: {}", module.name(), symbol.path, reason);
}

Decoded decodeFile(const ModuleFile& module, const PictureSymbol& symbol, const PictureDecoder& decoder)
{
    auto bytes = module.read(symbol.path);
    if (!bytes) {
        return {std::nullopt, bytes.error()};
    }
    std::string error;
    auto pixels = decoder(*bytes, &error);
    if (!pixels) {
        return {std::nullopt, failure(module, symbol, error.empty() ? "unknown format" : error)};
    }
    return {std::move(pixels), {}};
}

/// Decodes one picture file of a module whenever its picture needs the pixels again, or takes what a job
/// decoded ahead.
class PictureSource {
public:
    PictureSource(Weak<const ModuleFile> module, PictureSymbol symbol, PictureDecoder decoder,
                  std::shared_ptr<std::set<std::string>> told, Weak<BackgroundJobs> jobs)
        : module_(std::move(module)), symbol_(std::move(symbol)), decoder_(std::move(decoder)), told_(std::move(told)),
          jobs_(std::move(jobs)), ahead_(std::make_shared<Ahead>())
    {
    }

    Image operator()() const
    {
        std::optional<Decoded> decoded = takeAhead();
        const auto module = module_.lock();
        if (!module) {
            return {};
        }
        if (!decoded) {
            decoded = decodeFile(*module, symbol_, decoder_);
        }
        if (!decoded->pixels) {
            if (!decoded->fault.empty()) {
                tellOnce(*module, decoded->fault);
            }
            return {};
        }
        return std::move(*decoded->pixels);
    }

    /// Queues the decoding on the cache's threads, unless it is queued or done already or the cache is gone.
    void startAhead() const
    {
        const auto jobs = jobs_.lock();
        if (!jobs) {
            return;
        }
        {
            const std::lock_guard hold(ahead_->mutex);
            ahead_->unwanted = false;
            if (ahead_->stage != Ahead::Stage::None) {
                return;
            }
            ahead_->stage = Ahead::Stage::Queued;
        }
        jobs->post([state = Weak<Ahead>(ahead_), module = module_, symbol = symbol_, decoder = decoder_] {
            const auto ahead = state.lock();
            if (!ahead) {
                return;
            }
            {
                const std::lock_guard hold(ahead->mutex);
                if (ahead->stage != Ahead::Stage::Queued) {
                    return;  // taken back by the logic thread, which decoded it itself
                }
                ahead->stage = Ahead::Stage::Running;
            }
            // The cache waits for this job before it lets the module go, so this is never its last holder.
            const auto held = module.lock();
            Decoded decoded;
            if (held) {
                // Nothing here may end the process: what a decoding on the logic thread would report as an
                // error is told there instead, when the pixels are taken.
                try {
                    decoded = decodeFile(*held, symbol, decoder);
                } catch (const std::exception& error) {
                    decoded = Decoded{std::nullopt, failure(*held, symbol, error.what())};
                } catch (...) {
                    decoded = Decoded{std::nullopt, failure(*held, symbol, "unknown error")};
                }
            }
            {
                const std::lock_guard hold(ahead->mutex);
                if (ahead->unwanted) {
                    ahead->unwanted = false;
                    ahead->stage = Ahead::Stage::None;
                } else {
                    ahead->result = std::move(decoded);
                    ahead->stage = Ahead::Stage::Done;
                }
            }
            ahead->done.notify_all();
        });
    }

    /// Lets go of the decoding ahead: a job not started yet does nothing, a running one drops what it decodes,
    /// and what a finished one decoded goes now.
    void cancelAhead() const
    {
        const std::lock_guard hold(ahead_->mutex);
        switch (ahead_->stage) {
        case Ahead::Stage::Queued:
            ahead_->stage = Ahead::Stage::None;
            break;
        case Ahead::Stage::Running:
            ahead_->unwanted = true;
            break;
        case Ahead::Stage::Done:
            ahead_->result = Decoded{};
            ahead_->stage = Ahead::Stage::None;
            break;
        case Ahead::Stage::None:
            break;
        }
    }

private:
    /// What the job decoded, once it has; nothing when no job is under way. A job that has not started yet is
    /// taken back: decoding here is sooner than waiting for a thread.
    std::optional<Decoded> takeAhead() const
    {
        std::unique_lock hold(ahead_->mutex);
        if (ahead_->stage == Ahead::Stage::Queued) {
            ahead_->stage = Ahead::Stage::None;
            return std::nullopt;
        }
        ahead_->done.wait(hold, [&] { return ahead_->stage != Ahead::Stage::Running; });
        if (ahead_->stage != Ahead::Stage::Done) {
            return std::nullopt;
        }
        ahead_->stage = Ahead::Stage::None;
        return std::exchange(ahead_->result, Decoded{});
    }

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
    Weak<BackgroundJobs> jobs_;
    std::shared_ptr<Ahead> ahead_;
};

}  // namespace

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
    const PictureSource source(module_, *symbol, decoder_, told_, jobs_);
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
