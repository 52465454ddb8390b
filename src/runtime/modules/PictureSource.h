#pragma once
/// Where a module's picture gets its pixels: it decodes the picture's file whenever the picture needs them
/// again, or takes what a job on the cache's threads decoded ahead. The job and the source share a small
/// handshake, so that the logic thread takes back a job not yet started and waits only for one under way.

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>

#include "runtime/events/Object.h"
#include "runtime/modules/BackgroundJobs.h"
#include "runtime/modules/ModuleFile.h"
#include "runtime/render/Image.h"

namespace runtime {

/// Turns the bytes of a picture file into pixels; nothing on failure, with the reason in `error`. It is called
/// from the cache's threads, one call on each at once.
using PictureDecoder = std::function<std::optional<Image>(std::span<const std::uint8_t> bytes, std::string* error)>;

class PictureSource {
public:
    /// What one decoding of a picture file gives: its pixels, or the fault to tell.
    struct Decoded {
        std::optional<Image> pixels;
        std::string fault;
    };

    /// A picture's decoding ahead of its first use, shared by its source and the job that does it.
    struct Ahead;

    /// `told` holds the pictures whose faults were told, shared by all the sources of one cache. `running`, when
    /// given, is the decoding ahead of an earlier source of the same file that went while its job still ran: this
    /// source takes it over, so that a screen that follows another showing the same picture waits for that job
    /// instead of decoding the file again.
    PictureSource(Weak<const ModuleFile> module, PictureSymbol symbol, PictureDecoder decoder,
                  std::shared_ptr<std::set<std::string>> told, Weak<BackgroundJobs> jobs,
                  std::shared_ptr<Ahead> running = nullptr);

    /// The pixels, or none when the file cannot be decoded (told once) or the module is gone.
    Image operator()() const;
    /// Queues the decoding on the cache's threads, unless it is queued or done already or the cache is gone.
    void startAhead() const;
    /// Lets go of the decoding ahead: a job not started yet does nothing, a running one drops what it decodes,
    /// and what a finished one decoded goes now.
    void cancelAhead() const;
    /// Its decoding ahead, which outlives it while a job decodes for it.
    std::weak_ptr<Ahead> ahead() const { return ahead_; }

private:
    /// What the job decoded, once it has; nothing when no job is under way. A job that has not started yet is
    /// taken back: decoding here is sooner than waiting for a thread.
    std::optional<Decoded> takeAhead() const;
    /// A picture decodes again each time it needs its pixels, and may be made again; its fault is worth one
    /// message, not one each time.
    void tellOnce(const ModuleFile& module, const std::string& message) const;

    Weak<const ModuleFile> module_;
    PictureSymbol symbol_;
    PictureDecoder decoder_;
    std::shared_ptr<std::set<std::string>> told_;
    Weak<BackgroundJobs> jobs_;
    std::shared_ptr<Ahead> ahead_;
};

}  // namespace runtime
