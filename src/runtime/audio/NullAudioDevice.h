#pragma once
/// The device of a machine without sound output: it checks and measures each sound, plays nothing, and keeps
/// every channel's position by the clock, so that positions, loops and endings behave as they would aloud.

#include <map>

#include "runtime/audio/AudioDevice.h"
#include "runtime/audio/ChannelTimeline.h"

namespace runtime {

class Clock;

class NullAudioDevice : public AudioDevice {
public:
    explicit NullAudioDevice(const Clock& clock);

    std::shared_ptr<AudioBuffer> load(std::span<const std::uint8_t> ogg, std::string name,
                                      std::string* error = nullptr) override;
    std::optional<ChannelId> play(const std::shared_ptr<AudioBuffer>& sound, const PlayRequest& request) override;
    void stop(ChannelId channel) override;
    double positionMs(ChannelId channel) const override;
    void setVolume(ChannelId channel, double volume) override;
    void setPan(ChannelId channel, double pan) override;
    std::vector<ChannelId> takeFinished() override;
    std::optional<double> nextEndMs() const override;
    bool audible() const override { return false; }

    /// What a channel would sound like now, for tests: its volume and pan, or nothing when it does not play.
    std::optional<PlayRequest> channelSettings(ChannelId channel) const;

private:
    struct Channel {
        std::shared_ptr<AudioBuffer> sound;
        ChannelTimeline timeline;
        PlayRequest settings;
    };

    const Clock& clock_;
    std::map<ChannelId, Channel> channels_;
    ChannelId nextId_ = 1;
};

}  // namespace runtime
