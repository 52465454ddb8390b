#pragma once
/// The app's one meeting point with its audio device: it starts and stops channels, keeps each playing channel
/// alive until it ends (whoever else lets go of it), and posts "soundComplete" when the device reports an end.

#include <cstddef>
#include <map>
#include <memory>
#include <optional>

#include "runtime/audio/AudioDevice.h"
#include "runtime/audio/SoundChannel.h"

namespace runtime {

class SoundMixer {
public:
    explicit SoundMixer(AudioDevice& device);
    /// Stops whatever still plays.
    ~SoundMixer();
    SoundMixer(const SoundMixer&) = delete;
    SoundMixer& operator=(const SoundMixer&) = delete;

    AudioDevice& device() const { return device_; }

    /// Starts `sound` on a new channel; null when the device has none to give.
    Ref<SoundChannel> start(const std::shared_ptr<AudioBuffer>& sound, double startMs, int loops,
                            const SoundTransform& transform);
    void stop(SoundChannel& channel);
    void stopAll();

    /// Posts "soundComplete" on every channel that has played to its end. The run loop calls it each turn.
    void update();
    /// When the next channel is due to end, so that the loop can sleep until then.
    std::optional<double> nextDueMs() const { return device_.nextEndMs(); }
    std::size_t playingCount() const { return playing_.size(); }

private:
    AudioDevice& device_;
    std::map<ChannelId, Ref<SoundChannel>> playing_;
};

}  // namespace runtime
