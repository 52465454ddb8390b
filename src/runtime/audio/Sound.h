#pragma once
/// A sound that a module carries: decoded once, played on as many channels at a time as asked.

#include <memory>
#include <string>

#include "runtime/audio/AudioDevice.h"
#include "runtime/audio/SoundChannel.h"
#include "runtime/audio/SoundGroup.h"

namespace runtime {

class Sound {
public:
    /// Made by `SoundGroup::load`.
    Sound(std::shared_ptr<AudioBuffer> buffer, Weak<SoundGroup::Members> group);

    const std::string& name() const { return buffer_->name(); }
    double lengthMs() const { return buffer_->lengthMs(); }

    /// Plays on a new channel from `startMs`, then `loops` more times from there. Null when the module that
    /// loaded it is gone or no channel can be had.
    Ref<SoundChannel> play(double startMs = 0, int loops = 0, const SoundTransform& transform = {}) const;

private:
    std::shared_ptr<AudioBuffer> buffer_;
    Weak<SoundGroup::Members> group_;
};

}  // namespace runtime
