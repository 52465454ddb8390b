/*
 * Parses a room's XML into entries in file order and stops at the first fault with a LayoutError.
 * Each entry gets its position, type and index first, because the messages of the reader that
 * fetches the remaining fields are labelled with them. The same layoutFault wording serves the
 * later check of the layout, so both stages name an entry alike.
 */
#include "games/play/rules/RoomLayout.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <pugixml.hpp>

namespace games {

namespace {

struct TypeWord {
    std::string_view word;
    EntryType type;
};

// Words are compared whole and case-sensitively; a new entry type needs its word here before any
// layout can use it.
constexpr TypeWord TYPE_WORDS[] = {
    {"bd", EntryType::Picture},  {"bdf", EntryType::PlainPicture},  {"g", EntryType::Graphic},
    {"it", EntryType::Item},     {"itmulti", EntryType::MultiItem}, {"gem", EntryType::Gem},
    {"trash", EntryType::Trash},
};

// Reads attributes on behalf of one entry. It refers to the entry while that is still being
// filled, so a message shows whatever is known by then.
class EntryReader {
public:
    EntryReader(const std::string& room, const LayoutEntry& entry) : room_(room), entry_(entry) {}

    [[noreturn]] void fail(std::string_view fault) const { throw LayoutError(layoutFault(room_, &entry_, fault)); }

    std::string text(const pugi::xml_node& node, const char* attribute) const
    {
        // A missing attribute and an empty one are refused alike.
        const pugi::xml_attribute found = node.attribute(attribute);
        if (!found || std::string_view(found.value()).empty()) {
            fail(fmt::format("it has no {}", attribute));
        }
        return found.value();
    }

    double number(const pugi::xml_node& node, const char* attribute) const
    {
        const std::string value = text(node, attribute);
        double result = 0;
        const char* end = value.data() + value.size();
        // The stop must be the end of the value, so "12px" is refused rather than read as 12.
        // from_chars ignores the locale: the decimal sign is always a point.
        const auto [stop, error] = std::from_chars(value.data(), end, result);
        // The standard reader also takes "inf" and "nan", which no placement can be.
        if (error != std::errc() || stop != end || !std::isfinite(result)) {
            fail(fmt::format("its {} \"{}\" is not a number", attribute, value));
        }
        return result;
    }

    Placement placement(const pugi::xml_node& node) const
    {
        // All six values are required; the defaults in Placement never fill in for one left out.
        // Braces evaluate from left to right, so the first missing one in this order is reported.
        return {number(node, "pX"), number(node, "pY"),    number(node, "sX"),
                number(node, "sY"), number(node, "alpha"), number(node, "rot")};
    }

    /// `active` is read as a whole number, absent reading as 0.
    bool flag(const pugi::xml_node& node, const char* attribute) const
    {
        const pugi::xml_attribute found = node.attribute(attribute);
        if (!found) {
            return false;
        }
        const std::string_view value = found.value();
        int result = 0;
        const auto [stop, error] = std::from_chars(value.data(), value.data() + value.size(), result);
        // An attribute that is present but empty fails here; only an absent one reads as 0.
        if (error != std::errc() || stop != value.data() + value.size()) {
            fail(fmt::format("its {} \"{}\" is not a whole number", attribute, value));
        }
        return result != 0;
    }

private:
    const std::string& room_;
    const LayoutEntry& entry_;
};

EntryType typeOf(const std::string& room, const pugi::xml_node& node)
{
    // A node without a type yields an empty word, which matches nothing in the table and ends in
    // the error below.
    const std::string_view word = node.attribute("type").value();
    for (const TypeWord& known : TYPE_WORDS) {
        if (known.word == word) {
            return known.type;
        }
    }
    // Of a kind no room has, the entry can only be told by its symbol.
    throw LayoutError(
        layoutFault(room, nullptr,
                    fmt::format("the entry \"{}\" is of type \"{}\", and a room has no entries of that type",
                                node.attribute("name").value(), word)));
}

bool isItem(EntryType type)
{
    return type == EntryType::Item || type == EntryType::MultiItem;
}

/// How a message names the entry: an item by its entry index, anything else by what it is.
std::string entryLabel(const LayoutEntry& entry)
{
    switch (entry.type) {
    case EntryType::Item:
    case EntryType::MultiItem:
        return fmt::format("entry {}", entry.index);
    case EntryType::Picture:
    case EntryType::PlainPicture:
    case EntryType::Graphic:
        // Drawn first, a decoration is the room itself; after that, one is drawn over what came before it.
        return entry.position == 0 ? "the background" : "an overlay";
    case EntryType::Gem:
        return "a gem";
    case EntryType::Trash:
        return "a cobweb";
    }
    return "an entry";
}

// Falls back to the symbol when art is absent or empty, so callers can look up the picture without
// testing for it.
std::string artOf(const pugi::xml_node& node, const std::string& name)
{
    const std::string_view art = node.attribute("art").value();
    return art.empty() ? name : std::string(art);
}

}  // namespace

std::string layoutFault(std::string_view room, const LayoutEntry* entry, std::string_view fault)
{
    if (!entry) {
        return fmt::format("{}: {}", room, fault);
    }
    // The name is still empty when reading it is what failed; the label alone then tells the
    // entry.
    if (entry->name.empty()) {
        return fmt::format("{}, {}: {}", room, entryLabel(*entry), fault);
    }
    return fmt::format("{}, {} ({}): {}", room, entryLabel(*entry), entry->name, fault);
}

RoomLayout readRoomLayout(std::string room, std::string_view xml)
{
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        // These early messages use room itself; it is moved into the layout further down, and from
        // there on layout.room must be used.
        throw LayoutError(
            layoutFault(room, nullptr,
                        fmt::format("the layout does not parse ({} at byte {})", parsed.description(), parsed.offset)));
    }
    const pugi::xml_node root = document.child("data");
    if (!root) {
        throw LayoutError(layoutFault(room, nullptr, "the layout has no <data> root"));
    }
    RoomLayout layout{std::move(room), {}};
    int position = 0;
    int items = 0;
    // Other children of the root are passed over and take no position.
    for (const pugi::xml_node& node : root.children("asset")) {
        LayoutEntry entry;
        // Position counts every asset while index counts items only: a background followed by two
        // items gives positions 0, 1, 2 and item indices 0, 1.
        entry.position = position++;
        entry.type = typeOf(layout.room, node);
        if (isItem(entry.type)) {
            entry.index = items++;
        }
        const EntryReader reader(layout.room, entry);
        // The name comes first, so that faults in later attributes can quote it.
        entry.name = reader.text(node, "name");
        entry.art = artOf(node, entry.name);
        entry.active = reader.flag(node, "active");
        // An empty item_name is kept as an empty word, apart from an absent one; reading refuses
        // neither.
        if (const pugi::xml_attribute word = node.attribute("item_name")) {
            entry.word = word.value();
        }
        // Only the pieces of a multi-part item are placed; the placement of the entry itself keeps
        // its defaults.
        if (entry.type == EntryType::MultiItem) {
            for (const pugi::xml_node& piece : node.children("multi")) {
                // A fault in a piece is reported under the group's entry and name, since the
                // reader knows only the entry.
                LayoutPiece made{reader.text(piece, "name"), {}, reader.placement(piece)};
                made.art = artOf(piece, made.name);
                entry.pieces.push_back(std::move(made));
            }
            if (entry.pieces.empty()) {
                reader.fail("a multi-part item without pieces");
            }
        } else {
            entry.placement = reader.placement(node);
        }
        // Moving the entry away is fine only as the last step, because the reader still refers to
        // it.
        layout.entries.push_back(std::move(entry));
    }
    return layout;
}

}  // namespace games
