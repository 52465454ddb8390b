#pragma once
/// The flight of a found item or a tapped gem: up to the top middle of the screen, a pause, then on to a point on
/// screen, wherever the room is zoomed or dragged to. The flyer is a child of the room; the screen points are
/// brought into the room's space as each leg begins.

#include <functional>

#include "runtime/display/DisplayObject.h"

namespace games {

class Game;

struct FlightPlan {
    /// Where the second leg ends, on screen, asked as it begins.
    std::function<runtime::Point()> target;
    std::function<void()> onSecondLeg;
    std::function<void()> onArrived;
};

/// Where the first leg ends on screen, and how long each leg and the pause take.
inline constexpr runtime::Point FLIGHT_TOP{512, 150};
inline constexpr double FLIGHT_LEG_SECONDS = 0.8;
inline constexpr double FLIGHT_PAUSE_SECONDS = 0.4;
inline constexpr double FLIGHT_SCALE = 1.2;

void fly(Game& game, runtime::DisplayObject& flyer, FlightPlan plan);

}  // namespace games
