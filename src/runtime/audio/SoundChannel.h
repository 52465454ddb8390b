#pragma once
/// One playing of a sound, as the caller sees it: where it is, how loud and where between the speakers, and
/// "soundComplete" when it has played to its end. A stopped or finished channel keeps the position it ended at.

#include <string>
#include <string_view>

#include "runtime/audio/AudioDevice.h"
#include "runtime/events/Object.h"

namespace runtime {

class SoundMixer;

namespace SoundEvents {
inline constexpr std::string_view SOUND_COMPLETE = "soundComplete";
}  // namespace SoundEvents

struct SoundTransform {
    double volume = 1;  // 0 silent to 1 full
    double pan = 0;     // -1 left, 0 centre, 1 right

    bool operator==(const SoundTransform&) const = default;
};

class SoundChannel : public Object {
public:
    /// Made by the mixer when a sound starts; game code gets channels from `Sound::play`.
    SoundChannel(SoundMixer& mixer, ChannelId id, const AudioBuffer& sound, SoundTransform transform);

    bool playing() const { return mixer_ != nullptr; }
    /// Milliseconds into the sound; within the current repeat when it loops.
    double positionMs() const;
    const SoundTransform& soundTransform() const { return transform_; }
    void setSoundTransform(const SoundTransform& transform);
    /// Stops playing; no "soundComplete" follows. Stopping again does nothing.
    void stop();

private:
    friend class SoundMixer;

    /// The mixer lets go of the channel, which keeps `positionMs` from then on.
    void detach(double positionMs);

    SoundMixer* mixer_;
    ChannelId id_;
    double soundLengthMs_;
    SoundTransform transform_;
    double endedAt_ = 0;
};

}  // namespace runtime
