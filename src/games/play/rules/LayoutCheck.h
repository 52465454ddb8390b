#pragma once
/// Holds a room's layout against its art and its game's rules before a round is built from it, so that a room
/// that cannot be played is refused at load, with a message naming room and entry, rather than failing in play.
/// The check also numbers the item entries: the entry index by which rounds choose.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "games/play/rules/ItemChoice.h"
#include "games/play/rules/RoomLayout.h"

namespace games {

/// What a game does with an item entry whose picture its art lacks.
enum class MissingItemArt {
    /// Leave it out: it takes no entry index, and those after it move up.
    Skip,
    /// Refuse the layout.
    Refuse,
};

/// A game's rules for its layouts.
struct LayoutRules {
    MissingItemArt missingItemArt = MissingItemArt::Skip;
    /// Whether item entries carry their words; otherwise words come from the symbol names.
    bool wordsInLayout = true;
    /// Whether unsmoothed centred decorations are part of the game's layouts.
    bool plainPictures = true;
};

/// The roads by which rounds reach a room: its range checks follow from them.
struct RoomReach {
    bool story = true;
    bool arcade = true;
};

struct CheckedLayout {
    RoomLayout layout;
    /// The document position of each item entry, by entry index.
    std::vector<int> items;
    /// What was left out and why, to be told once.
    std::vector<std::string> notes;

    const LayoutEntry& item(int index) const { return layout.entries[static_cast<std::size_t>(items[index])]; }
    int itemCount() const { return static_cast<int>(items.size()); }
};

using PictureLookup = std::function<bool(std::string_view)>;

/// Checks and numbers a layout; throws `LayoutError` for the first fault that makes the room unplayable.
CheckedLayout checkLayout(RoomLayout layout, const LayoutRules& rules, const ChoiceRanges& ranges, RoomReach reach,
                          const PictureLookup& hasPicture);

}  // namespace games
