#include "games/play/RoomCatalogue.h"

namespace games {

const RoomSpec* findRoom(RoomCatalogue rooms, std::string_view key)
{
    for (const RoomSpec& room : rooms) {
        if (room.key == key) {
            return &room;
        }
    }
    return nullptr;
}

}  // namespace games
