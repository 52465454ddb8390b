#pragma once
/// A pulse of a display object's scale: up to a scale and back to 1, a number of times, then "tween_complete" on
/// the game's bus. The numbers game pulses the tile that solved a board. It takes delay + 2 x times x seconds.

#include <cstdint>

#include "runtime/display/DisplayObject.h"

namespace games {

class Game;

struct PulseSteps {
    std::uint32_t times = 1;
    /// Seconds of each half pulse.
    double seconds = 0.4;
    double scaleX = 1;
    double scaleY = 1;
    /// Seconds before the first pulse.
    double delay = 0;
};

/// Starts a pulse of `target`; it goes with the game's tweens and holds the target weakly.
void scaleTween(Game& game, runtime::DisplayObject& target, PulseSteps steps);

}  // namespace games
