#pragma once
/// The game's six sounds under their names, its music and its effects. The music plays quietly and repeats; it
/// goes on from where it was stopped, and starting it while it plays does nothing. Effects play only while the
/// player has them on.

#include <string_view>

#include "games/core/SoundManager.h"

namespace games {

struct Constants;

class Sounds {
public:
    static constexpr std::string_view MUSIC = "muza";
    static constexpr std::string_view TAKE_ITEM = "takeitem";
    static constexpr std::string_view SWAP = "zamiana";
    static constexpr std::string_view SWAP_REFUSED = "zamiana_no";
    static constexpr std::string_view STARS = "gwiazdka";
    static constexpr std::string_view BONUS = "bonus";

    static constexpr double MUSIC_VOLUME = 0.3;
    static constexpr int MUSIC_REPEATS = 9999;
    static constexpr double EFFECT_VOLUME = 0.5;

    Sounds(SoundManager& manager, const Constants& constants) : sound_(manager), constants_(constants) {}

    /// Registers the six sounds, each from the module's sound of its own symbol.
    void addSoundsToLibrary();
    /// Starts the music, unless it plays already.
    void playMusic();
    /// Plays the music when the player has it on: on start, on the music switch, and after a pause.
    void playMusicIfOn();
    void stopMusic() { sound_.stopSound(MUSIC); }
    /// Plays an effect when the player has effects on.
    void playEffect(std::string_view name);
    /// Stops the music and the item sound, which remember where they were.
    void stopSounds();
    /// Stops the music and forgets it and the item sound.
    void removeSounds();

    SoundManager& manager() const { return sound_; }

private:
    SoundManager& sound_;
    const Constants& constants_;
};

}  // namespace games
