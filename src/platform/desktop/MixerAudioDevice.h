#pragma once
/// Sound output through SDL_mixer: each sound is decoded once into the device's format, and each play takes a
/// mixer channel of its own. Positions follow the machine's clock from the start of each play, as the silent
/// device's do, because the mixer's own counters live on its thread.

#include <functional>
#include <map>
#include <memory>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include "runtime/audio/AudioDevice.h"
#include "runtime/audio/ChannelTimeline.h"

namespace runtime {
class Clock;
}

namespace platform::desktop {

class MixerAudioDevice : public runtime::AudioDevice {
public:
    /// Opens the sound device; null, with the reason in `error`, when the machine has none.
    static std::unique_ptr<MixerAudioDevice> open(const runtime::Clock& clock, std::string& error);

    class OpenKey {
        friend class MixerAudioDevice;
        OpenKey() = default;
    };
    MixerAudioDevice(OpenKey, const runtime::Clock& clock, int rate, int frameBytes);
    ~MixerAudioDevice() override;
    MixerAudioDevice(const MixerAudioDevice&) = delete;
    MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

    std::shared_ptr<runtime::AudioBuffer> load(std::span<const std::uint8_t> ogg, std::string name,
                                               std::string* error = nullptr) override;
    std::optional<runtime::ChannelId> play(const std::shared_ptr<runtime::AudioBuffer>& sound,
                                           const runtime::PlayRequest& request) override;
    void stop(runtime::ChannelId channel) override;
    double positionMs(runtime::ChannelId channel) const override;
    void setVolume(runtime::ChannelId channel, double volume) override;
    void setPan(runtime::ChannelId channel, double pan) override;
    std::vector<runtime::ChannelId> takeFinished() override;
    std::optional<double> nextEndMs() const override;
    bool audible() const override { return true; }

private:
    struct ChunkFree {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    };
    using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkFree>;

    struct Channel {
        std::shared_ptr<runtime::AudioBuffer> sound;
        ChunkPtr tail;  // the part after the start position, when it does not start at the beginning
        int mixerChannel = 0;
        runtime::ChannelTimeline timeline;
    };

    std::optional<int> freeMixerChannel();
    void halt(Channel& channel);

    const runtime::Clock& clock_;
    int rate_;
    int frameBytes_;
    std::map<runtime::ChannelId, Channel> channels_;
    runtime::ChannelId nextId_ = 1;
};

}  // namespace platform::desktop
