/*
 * Searches in catalogue order and returns a pointer into the catalogue's own data, or null.
 */
#include "games/play/RoomCatalogue.h"

namespace games {

const RoomInfo* findRoom(RoomCatalogue rooms, std::string_view key)
{
    for (const RoomInfo& room : rooms) {
        if (room.key == key) {
            return &room;
        }
    }
    return nullptr;
}

}  // namespace games
