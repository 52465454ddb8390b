#pragma once
/// The headless sound device: silent, timed by the virtual clock, and telling the record of the run each sound
/// it starts.

#include <functional>
#include <string>

#include "runtime/audio/NullAudioDevice.h"

namespace platform::headless {

class RecordingAudioDevice : public runtime::NullAudioDevice {
public:
    RecordingAudioDevice(const runtime::Clock& clock, std::function<void(const std::string& name)> played)
        : NullAudioDevice(clock), played_(std::move(played))
    {
    }

    std::optional<runtime::ChannelId> play(const std::shared_ptr<runtime::AudioBuffer>& sound,
                                           const runtime::PlayRequest& request) override
    {
        auto channel = NullAudioDevice::play(sound, request);
        if (channel) {
            played_(sound->name());
        }
        return channel;
    }

private:
    std::function<void(const std::string&)> played_;
};

}  // namespace platform::headless
