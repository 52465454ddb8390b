#pragma once
/// A game's named sounds. Each is registered once under a name and keeps its last playing: a stopped or paused
/// sound remembers where it was, and its next play goes on from there; a sound that plays when played again
/// starts a further playing over it (two quick finds sound twice). A playing resumed partway that repeats comes
/// back to its start offset for each repeat, not to where it was resumed.
///
/// Volume changes (set, fade, mute) act on the last playing only; the next play of the sound takes the volume
/// it is played with.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/audio/Sound.h"
#include "runtime/audio/SoundChannel.h"
#include "runtime/events/Object.h"

namespace runtime {
class SoundGroup;
class Tweens;
}  // namespace runtime

namespace games {

/// Finds bytes of the game's module by a name or path; nothing when there are none.
using SoundSource = std::function<std::optional<std::vector<std::uint8_t>>(std::string_view name)>;

class SoundManager : public runtime::Object {
public:
    static constexpr std::string_view CLASS_NAME = "SoundManager";
    /// What a sound that has not played yet answers for its volume.
    static constexpr double FULL_VOLUME = 1;

    /// One registered sound and the state of its last playing.
    struct Entry {
        std::string name;
        runtime::Ref<runtime::Sound> sound;
        /// The last playing started; null until the sound first plays.
        runtime::Ref<runtime::SoundChannel> channel;
        /// Where the last stop left the sound, in milliseconds.
        double position = 0;
        /// Not playing through `playSound`: the next play resumes from `position`.
        bool paused = true;
        double volume = 1;
        double startTime = 0;
        int loops = 0;
        /// Stopped by an operation on every sound, to come back with `playAllSounds`.
        bool pausedByAll = false;
    };

    /// Sounds are decoded into `group`, which stops them when the game goes; fades run on `tweens`. `library`
    /// finds the module's sounds by symbol, `files` the module's files by path. All must outlive the manager.
    SoundManager(runtime::SoundGroup& group, runtime::Tweens& tweens, SoundSource library, SoundSource files = {});

    /// Registers the module's sound `symbol` under `name`; false, changing nothing, when the name is taken or the
    /// sound cannot be had.
    bool addLibrarySound(std::string_view symbol, std::string_view name);
    /// As `addLibrarySound`, for an OGG file of the module at `path`. The whole file is decoded at once, so
    /// there is nothing to buffer while it plays.
    bool addExternalSound(std::string_view path, std::string_view name);
    bool addSound(runtime::Ref<runtime::Sound> sound, std::string_view name);
    /// Forgets the sound; a playing channel plays on.
    void removeSound(std::string_view name);
    void removeAllSounds();
    bool has(std::string_view name) const { return find(name) != nullptr; }

    /// A stopped or new sound starts where it was left, with these repeats and volume; a playing one starts a
    /// further playing at `startMs`. Names that are not registered are ignored.
    void playSound(std::string_view name, double volume = 1, double startMs = 0, int repeats = 0);
    /// Stops the sound where it is; its next play goes on from there.
    void stopSound(std::string_view name);
    void pauseSound(std::string_view name) { stopSound(name); }
    /// Stops every sound (with `onlyPlaying`, only those playing, marking them to come back with `playAllSounds`).
    void stopAllSounds(bool onlyPlaying = true);
    void pauseAllSounds(bool onlyPlaying = true) { stopAllSounds(onlyPlaying); }
    /// Plays every sound again (with `onlyStoppedByAll`, only those that `stopAllSounds` stopped).
    void playAllSounds(bool onlyStoppedByAll = false);

    /// Moves the volume of the sound's last playing to `volume` over `seconds`.
    void fadeSound(std::string_view name, double volume = 0, double seconds = 1);
    /// Silences the last playing of every sound, or gives each back the volume it was played with.
    void muteAllSounds();
    void unmuteAllSounds();
    /// The volume of the sound's last playing; the volume its next play takes is not changed.
    void setSoundVolume(std::string_view name, double volume);
    double getSoundVolume(std::string_view name) const;

    bool isSoundPaused(std::string_view name) const;
    bool isSoundPausedByAll(std::string_view name) const;
    /// Whether its last playing is still heard.
    bool isPlaying(std::string_view name) const;
    /// Where its last playing is, or where it was left, in milliseconds.
    double getSoundPosition(std::string_view name) const;
    /// The sound's length in milliseconds; 0 for a name not registered.
    double getSoundDuration(std::string_view name) const;
    /// The sound itself, or null for a name not registered.
    runtime::Ref<runtime::Sound> getSoundObject(std::string_view name) const;
    /// Every registered sound, in registration order.
    const std::vector<Entry>& sounds() const { return entries_; }
    /// The names in registration order.
    std::vector<std::string> names() const;
    std::string toString() const { return std::string(CLASS_NAME); }

private:
    Entry* find(std::string_view name);
    const Entry* find(std::string_view name) const;
    bool addFrom(const SoundSource& source, std::string_view key, std::string_view name);
    void start(Entry& entry, double fromMs, int repeats);
    static void setVolume(runtime::SoundChannel& channel, double volume);

    runtime::SoundGroup& group_;
    runtime::Tweens& tweens_;
    SoundSource library_;
    SoundSource files_;
    std::vector<Entry> entries_;
};

}  // namespace games
