// The volume of the sounds' last playings: set, faded, muted and given back.

#include "games/core/SoundManager.h"
#include "runtime/time/Tweens.h"

namespace games {

void SoundManager::setVolume(runtime::SoundChannel& channel, double volume)
{
    // The current transform is read first so that only its volume changes and its other settings
    // stay.
    runtime::SoundTransform transform = channel.soundTransform();
    transform.volume = volume;
    channel.setSoundTransform(transform);
}

void SoundManager::setSoundVolume(std::string_view name, double volume)
{
    Entry* entry = find(name);
    if (entry && entry->channel) {
        setVolume(*entry->channel, volume);
    }
}

double SoundManager::getSoundVolume(std::string_view name) const
{
    const Entry* entry = find(name);
    return entry && entry->channel ? entry->channel->soundTransform().volume : FULL_VOLUME;
}

void SoundManager::fadeSound(std::string_view name, double volume, double seconds)
{
    Entry* entry = find(name);
    if (!entry || !entry->channel) {
        return;
    }
    // The tween holds the channel weakly: a playing that is freed mid-fade ends the fade.
    runtime::SoundChannel* channel = entry->channel.get();
    // The callbacks capture a raw pointer, so they depend on the tween ending with its target
    // channel. A play started during the fade gets a channel of its own, which this fade does not
    // touch.
    tweens_.to(*channel, seconds,
               {runtime::TweenProperty{.name = "volume",
                                       .read = [channel] { return channel->soundTransform().volume; },
                                       .write = [channel](double value) { setVolume(*channel, value); },
                                       .to = volume}});
}

void SoundManager::muteAllSounds()
{
    for (const Entry& entry : entries_) {
        if (entry.channel) {
            // Only the channel is silenced; entry.volume stays as playSound stored it, for
            // unmuteAllSounds to use.
            setVolume(*entry.channel, 0);
        }
    }
}

void SoundManager::unmuteAllSounds()
{
    for (const Entry& entry : entries_) {
        if (entry.channel) {
            // A volume set or faded since the play is not brought back: played at 0.5, set to 0.2
            // and muted, a sound returns at 0.5.
            setVolume(*entry.channel, entry.volume);
        }
    }
}

}  // namespace games
