/*
 * Registers a fixed table of sounds with the manager and plays them with set volumes, looking at
 * the player's switches on each call. addSoundsToLibrary has to run first, because the manager
 * ignores names it does not hold.
 */
#include "games/core/Sounds.h"

#include <array>
#include <utility>

#include "games/core/Constants.h"

namespace games {
namespace {

/// Each name with the symbol of the module's sound it plays.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> LIBRARY{{
    {Sounds::MUSIC, "muza"},
    {Sounds::TAKE_ITEM, "strzal"},
    {Sounds::SWAP, "zamiana"},
    {Sounds::SWAP_REFUSED, "zamiana_no"},
    {Sounds::STARS, "gwiazdka"},
    {Sounds::BONUS, "bonus"},
}};

}  // namespace

void Sounds::addSoundsToLibrary()
{
    for (const auto& [name, symbol] : LIBRARY) {
        sound_.addLibrarySound(symbol, name);
    }
}

void Sounds::playMusic()
{
    if (!sound_.isPlaying(MUSIC)) {
        sound_.playSound(MUSIC, MUSIC_VOLUME, 0, MUSIC_REPEATS);
    }
}

void Sounds::playMusicIfOn()
{
    if (constants_.IS_SOUND) {
        playMusic();
    }
}

void Sounds::playEffect(std::string_view name)
{
    if (constants_.IS_SFX) {
        sound_.playSound(name, EFFECT_VOLUME);
    }
}

void Sounds::stopSounds()
{
    sound_.stopSound(MUSIC);
    sound_.stopSound(TAKE_ITEM);
}

void Sounds::removeSounds()
{
    // Stopped before it is removed, because removing an entry leaves its channel playing.
    sound_.stopSound(MUSIC);
    sound_.removeSound(MUSIC);
    sound_.removeSound(TAKE_ITEM);
}

}  // namespace games
