#pragma once
/// A game's named sounds. Each is registered once under a name and keeps its last playing: a stopped or paused
/// sound remembers where it was, and its next play goes on from there; a sound that plays when played again
/// starts a further playing over it (two quick finds sound twice). A playing resumed partway that repeats comes
/// back to its start offset for each repeat, not to where it was resumed.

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
}  // namespace runtime

namespace games {

/// Finds the bytes of a sound of the game's module by name; nothing when there is none.
using SoundSource = std::function<std::optional<std::vector<std::uint8_t>>(std::string_view name)>;

class SoundManager : public runtime::Object {
public:
    /// Sounds are decoded into `group`, which stops them when the game goes; both must outlive the manager.
    SoundManager(runtime::SoundGroup& group, SoundSource source);

    /// Registers the module's sound `symbol` under `name`; false, changing nothing, when the name is taken or the
    /// sound cannot be had.
    bool addLibrarySound(std::string_view symbol, std::string_view name);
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
    /// Plays every sound again (with `onlyStoppedByAll`, only those that `stopAllSounds` stopped).
    void playAllSounds(bool onlyStoppedByAll = false);

    bool isSoundPaused(std::string_view name) const;
    /// Whether its last playing is still heard.
    bool isPlaying(std::string_view name) const;
    /// Where its last playing is, or where it was left, in milliseconds.
    double getSoundPosition(std::string_view name) const;
    /// The names in registration order.
    std::vector<std::string> names() const;

private:
    struct Entry {
        std::string name;
        runtime::Ref<runtime::Sound> sound;
        runtime::Ref<runtime::SoundChannel> channel;
        double position = 0;
        bool paused = true;
        double volume = 1;
        double startTime = 0;
        int loops = 0;
        bool pausedByAll = false;
    };

    Entry* find(std::string_view name);
    const Entry* find(std::string_view name) const;
    void start(Entry& entry, double fromMs, int repeats);

    runtime::SoundGroup& group_;
    SoundSource source_;
    std::vector<Entry> entries_;
};

}  // namespace games
