#pragma once
/// Where the controllers get their rounds: the round of a room of the game, by the key its road names, with the
/// room's layout read from the game's module and checked. A room whose layout cannot be played is refused with a
/// message that names the room and the entry, and no round is made.

#include <string_view>

#include "games/core/HoType.h"
#include "games/play/BaseHO.h"

namespace games {

/// The road as the game's play state and progress record give it; a controller adds the map and menu.
RoundRoad roadOf(Game& game, const RoundTable& table);

/// Reads and checks the layout of `room`; throws `LayoutError`.
CheckedLayout loadRoomLayout(Game& game, const RoundTable& table, const RoomInfo& room);

/// The round of room `key` in find mode `mode` (where the game's rooms take one; otherwise the play state's), or
/// null when the game has no such room or its layout is refused.
runtime::Ref<BaseHO> makeRoom(Game& game, const RoundTable& table, std::string_view key, HoType mode, RoundRoad road);

}  // namespace games
