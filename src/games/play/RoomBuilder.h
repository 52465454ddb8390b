#pragma once
/// Puts a room's layout into the room, entry by entry in drawing order: decorations as pictures, item entries as
/// findable items (an item in pieces with its pieces), gems and decoys; and hands back what the round works with.

#include <vector>

#include "games/core/HoType.h"
#include "games/play/RoundTable.h"
#include "games/play/items/FindEntry.h"
#include "games/play/items/GemItem.h"
#include "games/play/items/TrashItem.h"
#include "games/play/rules/LayoutCheck.h"

namespace games {

class Game;

struct BuiltRoom {
    /// The findable entries by entry index.
    std::vector<runtime::Ref<FindEntry>> entries;
    std::vector<runtime::Ref<GemItem>> gems;
    std::vector<runtime::Ref<TrashItem>> decoys;
};

/// Builds `layout` into `room`. Word rounds give items their words: the layout's, or the symbol's where the game's
/// layouts carry none.
BuiltRoom buildRoom(Game& game, const RoundTable& table, const CheckedLayout& layout, HoType mode,
                    runtime::Container& room);

}  // namespace games
