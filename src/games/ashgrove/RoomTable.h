#pragma once
/// Ashgrove's rooms: ten rooms of the house and its grounds, five of them visited twice in the story.

#include "games/play/RoomCatalogue.h"

namespace games {

RoomCatalogue ashgroveRooms();

}  // namespace games
