#pragma once
/// How a player gets from the picker to each game's rooms and back: the buttons on the way, as a table per game,
/// so that the probes share one way of playing all three.

#include <array>
#include <string_view>
#include <vector>

#include "bench/Pilot.h"

namespace bench {

struct GameRoute {
    std::string_view game;
    std::string_view pickerButton;
    /// Seconds of play from the picker's tap to the menu's play button ("0"): splashes and intros.
    double menuWithin;
    /// Pages of an intro to tap through on the way to the menu, when the game has one.
    std::string_view introNext;
    /// From the menu to the map of rooms, in order.
    std::vector<std::string_view> toMap;
    /// The find mode tapped after a room's button; its tap is the one that opens the room.
    std::string_view findMode;
    /// From a room's summary back to the map, when the summary waits for a tap.
    std::string_view summaryNext;
    /// From the map back to the picker, in order.
    std::vector<std::string_view> toPicker;
};

const std::vector<GameRoute>& gameRoutes();

/// Seconds a found item takes to fly to the panel, and a room to blur away after its last find.
inline constexpr double FIND_PAUSE = 1.5;
inline constexpr double ROOM_END = 6;

/// From the picker to the game's menu.
void openGame(Pilot& pilot, const GameRoute& route);
/// From the picker to the game's map of rooms.
void openMap(Pilot& pilot, const GameRoute& route);
/// From the map back to the picker.
void leaveToPicker(Pilot& pilot, const GameRoute& route);
/// Taps away the tips that stand over a screen, as a player reads and closes them.
void closeTips(Pilot& pilot);
/// Taps `button` and plays on until the room's items are on the stage and drawn; answers the real milliseconds
/// that took, without the time spent looking at the screen.
double openRoomBy(Pilot& pilot, std::string_view button);
/// Taps the map's button of room `number` (from 1) and its find mode, and plays on until the room's items are on
/// the stage and drawn; answers the real milliseconds from the find mode's tap, without those spent looking.
double enterRoom(Pilot& pilot, const GameRoute& route, int number);
/// Taps one item of the room that can be tapped now; false when there is none.
bool findOne(Pilot& pilot);
/// Finds every item of the room on screen and plays on until the room has ended; answers the number of finds.
int findAll(Pilot& pilot);
/// Finds every item of the room on screen and waits for the summary; answers the number of finds.
int playRoom(Pilot& pilot, const GameRoute& route);

}  // namespace bench
