#pragma once
/// What a player can know of a room by looking at it: its items, each with the word it goes by and, for an item in
/// pieces, the pieces to tap. Read from the room's layout in the shipped module, so that a room baked again is
/// played as it now stands; nothing of the room is written down here.

#include <string>
#include <string_view>
#include <vector>

#include "games/play/RoundTable.h"

namespace runtime {
class ModuleFile;
}  // namespace runtime

namespace journeys {

struct RoomItem {
    /// The symbol of the item, or the group name of an item in pieces.
    std::string name;
    /// The word a word round writes for it, in lower case.
    std::string word;
    /// The symbols of its pieces; empty for a single item.
    std::vector<std::string> pieces;
    int index = 0;
};

class RoomItems {
public:
    /// The items of `room` of the game of `table` in `module`; throws the layout's refusal as the game would.
    static RoomItems read(const runtime::ModuleFile& module, const games::RoundTable& table,
                          const games::RoomInfo& room);

    /// The item of that symbol or group name, or of that word; null when the room has none.
    const RoomItem* named(std::string_view name) const;
    /// The items whose word a word round would write as `text` (a counted group as "chain x 3").
    std::vector<const RoomItem*> writtenAs(std::string_view text) const;
    /// The items whose word an anagram round could scramble into `text`.
    std::vector<const RoomItem*> scrambledAs(std::string_view text) const;

    const std::vector<RoomItem>& items() const { return items_; }

private:
    std::vector<RoomItem> items_;
};

}  // namespace journeys
