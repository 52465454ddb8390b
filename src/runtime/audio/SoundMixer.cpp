/*
 * Pairs the device's channel ids with SoundChannel objects. A channel enters playing_ in start and
 * leaves it in stop or update, and both also detach it, so playing() agrees with the map.
 */
#include "runtime/audio/SoundMixer.h"

#include <vector>

namespace runtime {

SoundMixer::SoundMixer(AudioDevice& device) : device_(device) {}

SoundMixer::~SoundMixer()
{
    stopAll();
}

Ref<SoundChannel> SoundMixer::start(const std::shared_ptr<AudioBuffer>& sound, double startMs, int loops,
                                    const SoundTransform& transform)
{
    const auto id = device_.play(sound, PlayRequest{startMs, loops, transform.volume, transform.pan});
    if (!id) {
        return nullptr;
    }
    auto channel = make<SoundChannel>(*this, *id, *sound, transform);
    playing_[*id] = channel;
    return channel;
}

void SoundMixer::stop(SoundChannel& channel)
{
    const auto found = playing_.find(channel.id_);
    if (found == playing_.end()) {
        return;
    }
    // The map may hold the last reference; this one keeps the channel alive until the function
    // returns.
    const Ref<SoundChannel> keep = found->second;
    // The position is read before the device is told to stop, while the channel still plays there.
    channel.detach(device_.positionMs(channel.id_));
    device_.stop(channel.id_);
    playing_.erase(found);
}

void SoundMixer::stopAll()
{
    // Each stop erases its entry, so the first one is looked up afresh every time.
    while (!playing_.empty()) {
        stop(*playing_.begin()->second);
    }
}

void SoundMixer::update()
{
    std::vector<Ref<SoundChannel>> ended;
    for (const ChannelId id : device_.takeFinished()) {
        const auto found = playing_.find(id);
        if (found == playing_.end()) {
            continue;
        }
        ended.push_back(found->second);
        playing_.erase(found);
    }
    // All are detached before any listener runs, so a listener that starts or stops sounds sees a settled mixer.
    for (const auto& channel : ended) {
        // A finished channel reports the sound's full length as its position.
        channel->detach(channel->soundLengthMs_);
    }
    for (const auto& channel : ended) {
        channel->post(SoundEvents::SOUND_COMPLETE);
    }
}

}  // namespace runtime
