#pragma once
/// A game's rooms as data: every room variant the game's roads can start, by the key that story buttons, story
/// steps and arcade slots name ("4", "2_2" for a second visit, "6_hide" for a torch variant), with the layout it
/// plays, how it is seen, which roads reach it and what it does on a first play. One room class plays them all.

#include <optional>
#include <span>
#include <string_view>

#include "games/play/rules/LayoutCheck.h"

namespace games {

enum class RoomView {
    /// The room in full light, zoomed by double taps and dragged.
    Open,
    /// The room under a curtain, seen through a torch that the player moves.
    Torch,
};

/// What a room does the first times it is played.
enum class FirstPlayHook {
    None,
    /// Shows the tutorial pages over the room while the first story step has earned no stars.
    PagesUntilFirstStars,
    /// Shows the first-play tutorial above the room and its panel while the first-play flag is set.
    TutorialWhileFirstPlay,
    /// Clears the first-play flag when built at any step or slot but the first.
    ClearsFirstPlay,
};

struct RoomInfo {
    std::string_view key;
    /// The layout file's key under layouts/rooms/: the key itself, or the room's for a torch variant.
    std::string_view layout;
    RoomView view = RoomView::Open;
    RoomReach reach;
    FirstPlayHook firstPlay = FirstPlayHook::None;
};

using RoomCatalogue = std::span<const RoomInfo>;

/// The room of `key`, or none.
const RoomInfo* findRoom(RoomCatalogue rooms, std::string_view key);

}  // namespace games
