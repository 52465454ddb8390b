#pragma once
/// Fernhollow's rooms: fourteen places of the marsh village, three of them visited twice and three seen by
/// torchlight in the story.

#include "games/play/RoomCatalogue.h"

namespace games {

RoomCatalogue fernhollowRooms();

}  // namespace games
