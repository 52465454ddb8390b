#include "runtime/modules/PictureSource.h"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <string_view>
#include <utility>

#include <fmt/format.h>

namespace runtime {

struct PictureSource::Ahead {
    enum class Stage { None, Queued, Running, Done };

    std::mutex mutex;
    std::condition_variable done;
    Stage stage = Stage::None;
    /// Set while running when nobody wants the result any more; the job then drops it.
    bool unwanted = false;
    Decoded result;
};

namespace {

using Decoded = PictureSource::Decoded;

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

}  // namespace

PictureSource::PictureSource(Weak<const ModuleFile> module, PictureSymbol symbol, PictureDecoder decoder,
                             std::shared_ptr<std::set<std::string>> told, Weak<BackgroundJobs> jobs,
                             std::shared_ptr<Ahead> running)
    : module_(std::move(module)), symbol_(std::move(symbol)), decoder_(std::move(decoder)), told_(std::move(told)),
      jobs_(std::move(jobs)), ahead_(running ? std::move(running) : std::make_shared<Ahead>())
{
}

Image PictureSource::operator()() const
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

void PictureSource::startAhead() const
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

void PictureSource::cancelAhead() const
{
    Decoded unwanted;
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
            unwanted = std::exchange(ahead_->result, Decoded{});
            ahead_->stage = Ahead::Stage::None;
            break;
        case Ahead::Stage::None:
            break;
        }
    }
    // Handing a large picture's pages back to the system takes a while; a screen that goes leaves many of them,
    // so the cache's threads free them while the next one is built.
    const auto jobs = jobs_.lock();
    if (unwanted.pixels && jobs) {
        jobs->post([pixels = std::make_shared<Decoded>(std::move(unwanted))]() mutable { pixels.reset(); });
    }
}

std::optional<Decoded> PictureSource::takeAhead() const
{
    std::unique_lock hold(ahead_->mutex);
    if (ahead_->stage == Ahead::Stage::Queued) {
        ahead_->stage = Ahead::Stage::None;
        return std::nullopt;
    }
    // Wanted now, even if the source that started it let it go.
    ahead_->unwanted = false;
    ahead_->done.wait(hold, [&] { return ahead_->stage != Ahead::Stage::Running; });
    if (ahead_->stage != Ahead::Stage::Done) {
        return std::nullopt;
    }
    ahead_->stage = Ahead::Stage::None;
    return std::exchange(ahead_->result, Decoded{});
}

void PictureSource::tellOnce(const ModuleFile& module, const std::string& message) const
{
    if (told_->insert(symbol_.name).second) {
        tell(module.messages(), message);
    }
}

}  // namespace runtime
