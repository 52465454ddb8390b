/*
 * Lists the town's rooms as constant data, all open and with the same reach, and hands them out as
 * a catalogue.
 */
#include "games/briarstone/RoomTable.h"

namespace games {

namespace {

constexpr RoomReach ARCADE{false, true};

// Fourteen rows, as many as ARCADE_SCENES in the game table; a room added or removed here needs
// that number changed too.
constexpr RoomInfo ROOMS[] = {
    {"1", "1", RoomView::Open, ARCADE},
    {"2", "2", RoomView::Open, ARCADE},
    {"3", "3", RoomView::Open, ARCADE},
    // The first room of the map, with the first-play tutorial.
    {"4", "4", RoomView::Open, ARCADE, FirstPlayHook::TutorialWhileFirstPlay},
    {"5", "5", RoomView::Open, ARCADE},
    {"6", "6", RoomView::Open, ARCADE},
    {"7", "7", RoomView::Open, ARCADE},
    {"8", "8", RoomView::Open, ARCADE},
    {"9", "9", RoomView::Open, ARCADE},
    {"10", "10", RoomView::Open, ARCADE},
    {"11", "11", RoomView::Open, ARCADE},
    {"12", "12", RoomView::Open, ARCADE},
    {"13", "13", RoomView::Open, ARCADE},
    {"14", "14", RoomView::Open, ARCADE},
};

}  // namespace

RoomCatalogue briarstoneRooms()
{
    // The array has static storage, so the catalogue stays valid even if it only refers to the
    // rows.
    return ROOMS;
}

}  // namespace games
