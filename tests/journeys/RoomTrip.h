#pragma once
/// One game played room case after room case, each from the screen that leads to it, as a player goes: the bot
/// stays on a road's map between its rooms, and starts the game again, on a saved record that puts it in front of
/// the room, when it is elsewhere. Each case is played to its end screen and back to the map.

#include <functional>
#include <optional>
#include <string>

#include "PlayerBot.h"
#include "RoomCases.h"
#include "runtime/modules/ModuleFile.h"

namespace journeys {

struct GameRoads;

/// The game's module as the package ships it; throws when it does not open.
runtime::ModuleFile shippedModule(const std::string& game);

class RoomTrip {
public:
    explicit RoomTrip(const std::string& game);

    /// Plays `room` to its end; what stood in the way, or nothing.
    std::optional<std::string> play(const RoomCase& room);

    PlayerBot& bot() { return bot_; }

private:
    std::optional<std::string> open(const RoomCase& room);
    std::optional<std::string> enter(const RoomCase& room);
    std::optional<std::string> leave(const RoomCase& room, const std::string& end);
    bool waitPastMessages(const std::function<bool()>& shown);
    bool tapPastMessages(const std::string& button);

    const GameRoads& roads_;
    runtime::ModuleFile module_;
    PlayerBot bot_;
    Road road_ = Road::Arcade;
    bool onMap_ = false;
};

}  // namespace journeys
