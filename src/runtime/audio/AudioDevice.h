#pragma once
/// Sound output as a machine gives it: decoded sounds, and channels that play them. The runtime's Sound and
/// SoundChannel stand on top of it; a machine without a sound device plays through NullAudioDevice, in silence.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace runtime {

/// A decoded sound that the device holds. Channels keep it alive while they play.
class AudioBuffer {
public:
    virtual ~AudioBuffer() = default;
    virtual double lengthMs() const = 0;
    /// The name it was loaded under, for logs and for the record of sounds played.
    const std::string& name() const { return name_; }

protected:
    explicit AudioBuffer(std::string name) : name_(std::move(name)) {}

private:
    std::string name_;
};

using ChannelId = std::uint32_t;

struct PlayRequest {
    double startMs = 0;  // where to begin, and where each repeat begins again
    int loops = 0;       // repeats after the first play
    double volume = 1;   // 0 silent to 1 full
    double pan = 0;      // -1 left, 0 centre, 1 right
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// Decodes OGG Vorbis bytes. Null, with the reason in `error` when given, when they hold no sound.
    virtual std::shared_ptr<AudioBuffer> load(std::span<const std::uint8_t> ogg, std::string name,
                                              std::string* error = nullptr) = 0;
    /// Starts a new channel; nothing when no channel can be had.
    virtual std::optional<ChannelId> play(const std::shared_ptr<AudioBuffer>& sound, const PlayRequest& request) = 0;
    /// Stops a channel. A stopped channel is never reported as finished.
    virtual void stop(ChannelId channel) = 0;
    /// Where a playing channel is in its sound, in milliseconds.
    virtual double positionMs(ChannelId channel) const = 0;
    virtual void setVolume(ChannelId channel, double volume) = 0;
    virtual void setPan(ChannelId channel, double pan) = 0;
    /// Channels that have played to their end since the last call, in the order they ended.
    virtual std::vector<ChannelId> takeFinished() = 0;
    /// When the next playing channel is due to end, by the machine's clock; nothing when none plays.
    virtual std::optional<double> nextEndMs() const = 0;
    /// Whether anything is heard: false for the silent device.
    virtual bool audible() const = 0;
};

}  // namespace runtime
