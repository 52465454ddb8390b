/*
 * Passes position, volume and pan through to the device while mixer_ is set, and answers from its
 * own fields once detach has cleared it.
 */
#include "runtime/audio/SoundChannel.h"

#include "runtime/audio/SoundMixer.h"

namespace runtime {

SoundChannel::SoundChannel(SoundMixer& mixer, ChannelId id, const AudioBuffer& sound, SoundTransform transform)
    : mixer_(&mixer), id_(id), soundLengthMs_(sound.lengthMs()), transform_(transform)
{
}

double SoundChannel::positionMs() const
{
    return mixer_ ? mixer_->device().positionMs(id_) : endedAt_;
}

void SoundChannel::setSoundTransform(const SoundTransform& transform)
{
    // Stored even after the end, so soundTransform() returns what was last set.
    transform_ = transform;
    if (mixer_) {
        mixer_->device().setVolume(id_, transform.volume);
        mixer_->device().setPan(id_, transform.pan);
    }
}

void SoundChannel::stop()
{
    if (mixer_) {
        mixer_->stop(*this);
    }
}

void SoundChannel::detach(double positionMs)
{
    endedAt_ = positionMs;
    mixer_ = nullptr;
}

}  // namespace runtime
