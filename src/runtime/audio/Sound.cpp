/*
 * Starts a buffer on the mixer of the group that loaded it, and lists the new channel there so
 * that SoundGroup::stopAll can reach it.
 */
#include "runtime/audio/Sound.h"

#include <algorithm>

#include "runtime/audio/SoundMixer.h"

namespace runtime {

Sound::Sound(std::shared_ptr<AudioBuffer> buffer, Weak<SoundGroup::Members> group)
    : buffer_(std::move(buffer)), group_(std::move(group))
{
}

Ref<SoundChannel> Sound::play(double startMs, int loops, const SoundTransform& transform) const
{
    const auto group = group_.lock();
    if (!group) {
        return nullptr;
    }
    auto channel = group->mixer.start(buffer_, startMs, loops, transform);
    if (channel) {
        auto& channels = group->channels;
        // Dropping ended channels at each successful start keeps the list from growing with every
        // play.
        std::erase_if(channels, [](const Weak<SoundChannel>& weak) {
            const auto held = weak.lock();
            return !held || !held->playing();
        });
        channels.push_back(channel);
    }
    return channel;
}

}  // namespace runtime
