#include "games/fernhollow/RoomTable.h"

namespace games {

namespace {

constexpr RoomReach BOTH{true, true};
constexpr RoomReach STORY{true, false};
constexpr RoomReach ARCADE{false, true};

constexpr RoomInfo ROOMS[] = {
    {"1", "1", RoomView::Open, BOTH},
    {"2", "2", RoomView::Open, ARCADE},
    {"3", "3", RoomView::Open, BOTH},
    // The story and the arcade map open here, with the first-play tutorial.
    {"4", "4", RoomView::Open, BOTH, FirstPlayHook::TutorialWhileFirstPlay},
    {"5", "5", RoomView::Open, BOTH},
    {"6", "6", RoomView::Open, ARCADE},
    {"7", "7", RoomView::Open, BOTH},
    {"8", "8", RoomView::Open, BOTH},
    {"9", "9", RoomView::Open, ARCADE},
    {"10", "10", RoomView::Open, BOTH},
    {"11", "11", RoomView::Open, BOTH},
    {"12", "12", RoomView::Open, BOTH},
    {"13", "13", RoomView::Open, BOTH},
    {"14", "14", RoomView::Open, BOTH},
    {"3_2", "3_2", RoomView::Open, STORY},
    // Played well into the story, so the tutorial is done with by then.
    {"4_2", "4_2", RoomView::Open, STORY, FirstPlayHook::ClearsFirstPlay},
    {"12_2", "12_2", RoomView::Open, STORY},
    {"2_hide", "2", RoomView::Torch, STORY},
    {"6_hide", "6", RoomView::Torch, STORY},
    {"9_hide", "9", RoomView::Torch, STORY},
};

}  // namespace

RoomCatalogue fernhollowRooms()
{
    return ROOMS;
}

}  // namespace games
