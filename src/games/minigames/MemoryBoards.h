#pragma once
/// The memory boards of a game, each made from one of its rooms when it is opened: the room's background (and its
/// overlay where the board has one), then the room's first findable items as cards, each card starting where its
/// item lies in the room and showing the item's panel picture. So a board always shows its room as the room is
/// drawn now. Fernhollow's boards lay one picture of their own under the cards instead of the room's.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/core/AssetList.h"
#include "runtime/storage/Result.h"

namespace games {

class Game;

struct MemoryBoardSpec {
    /// What the controllers open it by: "Memory_1", "MemoryOne".
    std::string name;
    int room = 0;
    int cards = 0;
    /// The room's overlay comes after this many cards; none: the board shows no overlay.
    std::optional<int> overlayAfter;
    /// The picture under the cards in place of the room's pictures.
    std::optional<std::string> decoration;
    /// The tutorial page shown over the board every time it is built.
    std::optional<std::string> tutorial;
};

/// The board of `spec` made from `room`, the layout of its room; refused, with a message naming the board and the
/// room, when the room has fewer items than the board has cards.
runtime::Result<AssetList> memoryBoardOf(const AssetList& room, const MemoryBoardSpec& spec);

/// The board named `name` of `boards` in `game`, from its room's layout in the module. A board that is not there,
/// or that its room refuses, is told in the game's log and holds nothing, so that the caller plays nothing.
AssetList memoryBoard(Game& game, const std::vector<MemoryBoardSpec>& boards, std::string_view name);

}  // namespace games
