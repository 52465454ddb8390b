#pragma once
/// Briarstone's rooms: fourteen workshops, markets and sheds of the town, all on the arcade map.

#include "games/play/RoomCatalogue.h"

namespace games {

RoomCatalogue briarstoneRooms();

}  // namespace games
