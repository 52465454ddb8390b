/*
 * Keeps a list of entries under unique names and drives the last channel of each. Registration
 * ends in addSound; playing goes through playSound into start, which stores the new channel, and
 * stopSound saves that channel's position for the next play. The paused flag decides whether a
 * play resumes or begins at the given offset, so it has to be kept in step with the channel.
 */
#include "games/core/SoundManager.h"

#include <algorithm>

#include "runtime/audio/SoundGroup.h"

namespace games {

SoundManager::SoundManager(runtime::SoundGroup& group, runtime::Tweens& tweens, SoundSource library, SoundSource files)
    : group_(group), tweens_(tweens), library_(std::move(library)), files_(std::move(files))
{
}

bool SoundManager::addLibrarySound(std::string_view symbol, std::string_view name)
{
    return addFrom(library_, symbol, name);
}

bool SoundManager::addExternalSound(std::string_view path, std::string_view name)
{
    return addFrom(files_, path, name);
}

bool SoundManager::addFrom(const SoundSource& source, std::string_view key, std::string_view name)
{
    // Tested before the source is asked, so a taken name costs no lookup or decoding; an empty
    // source, the default for files, ends here too.
    if (has(name) || !source) {
        return false;
    }
    const auto bytes = source(key);
    if (!bytes) {
        return false;
    }
    return addSound(group_.load(std::string(name), *bytes), name);
}

bool SoundManager::addSound(runtime::Ref<runtime::Sound> sound, std::string_view name)
{
    // A null sound is refused here, which lets the other methods use an entry's sound without a
    // check.
    if (!sound || has(name)) {
        return false;
    }
    entries_.push_back(Entry{.name = std::string(name), .sound = std::move(sound)});
    return true;
}

void SoundManager::removeSound(std::string_view name)
{
    std::erase_if(entries_, [name](const Entry& entry) { return entry.name == name; });
}

void SoundManager::removeAllSounds()
{
    entries_.clear();
}

SoundManager::Entry* SoundManager::find(std::string_view name)
{
    const auto found =
        std::find_if(entries_.begin(), entries_.end(), [name](const Entry& e) { return e.name == name; });
    return found == entries_.end() ? nullptr : &*found;
}

const SoundManager::Entry* SoundManager::find(std::string_view name) const
{
    // The cast only shares the lookup; the non-const overload changes nothing itself.
    return const_cast<SoundManager*>(this)->find(name);
}

void SoundManager::playSound(std::string_view name, double volume, double startMs, int repeats)
{
    Entry* entry = find(name);
    if (!entry) {
        return;
    }
    // These are stored before start runs, because it reads the volume and compares its offset with
    // startTime.
    entry->volume = volume;
    entry->startTime = startMs;
    entry->loops = repeats;
    // Has to come before paused is cleared, which picks the offset. A new entry counts as paused
    // at position 0, so its first play begins at 0.
    start(*entry, entry->paused ? entry->position : startMs, repeats);
    entry->paused = false;
}

void SoundManager::start(Entry& entry, double fromMs, int repeats)
{
    const runtime::SoundTransform transform{.volume = entry.volume};
    // With start offset 0, a sound left at 4000 ms and played with 3 repeats plays from 4000 with
    // none; its completion then starts it from 0 with the remaining 2.
    const bool partway = fromMs != entry.startTime && repeats > 0;
    entry.channel = entry.sound->play(fromMs, partway ? 0 : repeats, transform);
    if (!entry.channel || !partway) {
        return;
    }
    // Resumed partway: this playing ends where the sound does, and the repeats begin again at the start offset.
    const std::string name = entry.name;
    // Held weakly so that the channel's own listener does not keep the channel alive.
    const runtime::Weak<runtime::SoundChannel> resumed = entry.channel;
    entry.channel->listen(runtime::SoundEvents::SOUND_COMPLETE, this, [this, name, resumed, repeats] {
        // Looked up again by name, since the entry may have moved or gone as entries_ changed in
        // the meantime.
        Entry* current = find(name);
        // A newer playing has replaced the channel, and a stop has set paused; in either case the
        // old repeats must not go on.
        if (current && current->channel == resumed.lock() && !current->paused) {
            start(*current, current->startTime, repeats - 1);
        }
    });
}

void SoundManager::stopSound(std::string_view name)
{
    Entry* entry = find(name);
    if (!entry) {
        return;
    }
    entry->paused = true;
    if (entry->channel) {
        // Read before the stop, so that it is the place the playing had reached.
        entry->position = entry->channel->positionMs();
        entry->channel->stop();
    }
}

void SoundManager::stopAllSounds(bool onlyPlaying)
{
    for (Entry& entry : entries_) {
        if (onlyPlaying && entry.paused) {
            continue;
        }
        // A stop of everything, with onlyPlaying false, leaves this mark as it was, so
        // playAllSounds(true) passes over sounds that were not marked earlier.
        if (onlyPlaying) {
            entry.pausedByAll = true;
        }
        stopSound(entry.name);
    }
}

void SoundManager::playAllSounds(bool onlyStoppedByAll)
{
    for (Entry& entry : entries_) {
        if (onlyStoppedByAll && !entry.pausedByAll) {
            continue;
        }
        // Cleared as the sound comes back, so a second playAllSounds(true) does not lay another
        // playing over it.
        entry.pausedByAll = false;
        playSound(entry.name);
    }
}

bool SoundManager::isSoundPaused(std::string_view name) const
{
    const Entry* entry = find(name);
    // A name that is not registered counts as paused, though isSoundPausedByAll answers false for
    // it.
    return !entry || entry->paused;
}

bool SoundManager::isSoundPausedByAll(std::string_view name) const
{
    const Entry* entry = find(name);
    return entry && entry->pausedByAll;
}

bool SoundManager::isPlaying(std::string_view name) const
{
    const Entry* entry = find(name);
    return entry && !entry->paused && entry->channel && entry->channel->playing();
}

double SoundManager::getSoundPosition(std::string_view name) const
{
    const Entry* entry = find(name);
    if (!entry) {
        return 0;
    }
    return entry->paused || !entry->channel ? entry->position : entry->channel->positionMs();
}

double SoundManager::getSoundDuration(std::string_view name) const
{
    const Entry* entry = find(name);
    return entry ? entry->sound->lengthMs() : 0;
}

runtime::Ref<runtime::Sound> SoundManager::getSoundObject(std::string_view name) const
{
    const Entry* entry = find(name);
    return entry ? entry->sound : nullptr;
}

std::vector<std::string> SoundManager::names() const
{
    std::vector<std::string> registered;
    for (const Entry& entry : entries_) {
        registered.push_back(entry.name);
    }
    return registered;
}

}  // namespace games
