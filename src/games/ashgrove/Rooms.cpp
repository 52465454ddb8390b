#include "games/ashgrove/RoomTable.h"

namespace games {

namespace {

constexpr RoomReach BOTH{true, true};
constexpr RoomReach STORY{true, false};

constexpr RoomInfo ROOMS[] = {
    {"1", "1", RoomView::Open, BOTH},
    {"2", "2", RoomView::Open, BOTH},
    {"3", "3", RoomView::Open, BOTH},
    // The story opens here: its tutorial pages show until the first story step has earned its stars.
    {"4", "4", RoomView::Open, BOTH, FirstPlayHook::PagesUntilFirstStars},
    {"5", "5", RoomView::Open, BOTH},
    {"6", "6", RoomView::Open, BOTH},
    {"7", "7", RoomView::Open, BOTH},
    {"8", "8", RoomView::Open, BOTH},
    {"9", "9", RoomView::Open, BOTH},
    {"10", "10", RoomView::Open, BOTH},
    {"1_2", "1_2", RoomView::Open, STORY},
    {"2_2", "2_2", RoomView::Open, STORY},
    {"3_2", "3_2", RoomView::Open, STORY},
    {"5_2", "5_2", RoomView::Open, STORY},
    {"6_2", "6_2", RoomView::Open, STORY},
};

}  // namespace

RoomCatalogue ashgroveRooms()
{
    return ROOMS;
}

}  // namespace games
