#pragma once
/// A room's layout as its file gives it: the entries in drawing order (background, items, overlay, gems,
/// decoys), each with its symbol and placement. Reading refuses a broken file with a message that names the room
/// and the entry; `LayoutCheck` then holds the entries against the room's art and the game's rules.
/// Messages name an item entry by its entry index, the number by which rounds choose it and the room tables count
/// it; any other entry by what it is (the background, an overlay, a gem, a cobweb).

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace games {

enum class EntryType {
    /// A decoration picture, from its top-left corner ("bd").
    Picture,
    /// A decoration picture without smoothing, from its centre ("bdf").
    PlainPicture,
    /// A decoration symbol, from its own origin ("g").
    Graphic,
    /// A findable item ("it").
    Item,
    /// An item found in several pieces ("itmulti").
    MultiItem,
    /// A bonus gem ("gem").
    Gem,
    /// A decoy that fades when tapped ("trash").
    Trash,
};

struct Placement {
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double alpha = 1;
    double rotation = 0;  // degrees, clockwise
};

struct LayoutPiece {
    std::string name;
    /// The picture shown; the name unless a second visit renders it elsewhere.
    std::string art;
    Placement placement;
};

struct LayoutEntry {
    EntryType type = EntryType::Picture;
    /// The symbol; for a multi-part item, its group name. Words and panel pictures come from it.
    std::string name;
    /// The picture shown; the name unless a second visit renders it elsewhere.
    std::string art;
    /// The item's word, for the games whose layouts carry it.
    std::optional<std::string> word;
    /// Set only in a broken layout: an item chosen before any round begins.
    bool active = false;
    Placement placement;
    std::vector<LayoutPiece> pieces;
    /// The entry's place in the file, counted from 0.
    int position = 0;
    /// For an item entry, its entry index: the item entries before it, counted from 0. Reading counts every item
    /// entry; the check counts only those kept, so that an item left out gives its index to the next one (and is
    /// told by the index it would have had). -1 for any other entry.
    int index = -1;
};

struct RoomLayout {
    /// How messages name the room ("fernhollow room 4_2").
    std::string room;
    std::vector<LayoutEntry> entries;
};

/// A layout that cannot be played, with the room and entry it is about.
class LayoutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The message for a fault of `entry` (or of the whole layout, without one).
std::string layoutFault(std::string_view room, const LayoutEntry* entry, std::string_view fault);

/// Reads a layout file; throws `LayoutError` when it does not parse, names an unknown entry type, or leaves out
/// a placement value or a name.
RoomLayout readRoomLayout(std::string room, std::string_view xml);

}  // namespace games
