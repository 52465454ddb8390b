/*
 * Walks a room's entries in drawing order, refusing faults by exception and collecting tolerated
 * ones as notes, while it builds the table from entry index to document position. The draw ranges
 * are checked after the walk, because they are measured against the number of items kept. The
 * layout is moved into the result first, so the indices set on the way are those the caller
 * receives.
 */
#include "games/play/rules/LayoutCheck.h"

#include <fmt/format.h>

namespace games {

namespace {

std::string_view modeName(HoType mode)
{
    switch (mode) {
    case HoType::IMAGES:
        return "pictures";
    case HoType::SHAPES:
        return "silhouettes";
    case HoType::WORDS:
        return "words";
    case HoType::ANAGRAM:
        return "anagrams";
    case HoType::NEGATIVE:
        return "negatives";
    case HoType::MEMORY:
        return "memory";
    case HoType::FRENZY:
        break;
    }
    return "other";
}

// Holds references only, so the layout, the rules and the lookup must outlive it; checkLayout uses
// it within a single call.
class Checker {
public:
    Checker(CheckedLayout& checked, const LayoutRules& rules, const PictureLookup& hasPicture)
        : checked_(checked), rules_(rules), hasPicture_(hasPicture)
    {
    }

    // Takes the entry by mutable reference because it rewrites its index. With items at positions
    // 1, 2 and 3 and no picture for position 2, that one is noted as entry 1, position 3 then also
    // gets index 1, and the items table reads 1, 3.
    void entry(LayoutEntry& entry)
    {
        if (entry.type == EntryType::Item || entry.type == EntryType::MultiItem) {
            // Reading counted every item entry; an item left out before this one gave its index on.
            entry.index = checked_.itemCount();
        }
        switch (entry.type) {
        case EntryType::Picture:
            // A missing decoration is only noted here, whereas the other decoration types refuse
            // the room.
            if (!hasPicture_(entry.art)) {
                note(entry, fmt::format("no picture \"{}\"; the decoration is left out", entry.art));
            }
            return;
        case EntryType::PlainPicture:
            if (!rules_.plainPictures) {
                fail(entry, "this game's rooms have no centred plain decorations");
            }
            needPicture(entry, entry.art);
            return;
        case EntryType::Graphic:
        case EntryType::Gem:
        case EntryType::Trash:
            needPicture(entry, entry.art);
            return;
        case EntryType::Item:
            item(entry);
            return;
        case EntryType::MultiItem:
            notChosen(entry);
            // Each piece needs its picture, whatever missingItemArt says: a multi-part item is
            // never skipped.
            for (const LayoutPiece& piece : entry.pieces) {
                needPicture(entry, piece.art);
            }
            // All the pieces together take one entry index.
            number(entry);
            return;
        }
    }

    [[noreturn]] void fail(const LayoutEntry& entry, std::string_view fault) const
    {
        throw LayoutError(layoutFault(checked_.layout.room, &entry, fault));
    }

private:
    void item(const LayoutEntry& entry)
    {
        notChosen(entry);
        if (!hasPicture_(entry.art)) {
            if (rules_.missingItemArt == MissingItemArt::Refuse) {
                fail(entry, fmt::format("no picture \"{}\"", entry.art));
            }
            note(entry, fmt::format("no picture \"{}\"; the item is left out and later entries move up", entry.art));
            // Returning before number leaves the item out of the table, though it stays in
            // layout.entries.
            return;
        }
        // Tested after the picture, so an item that is skipped may lack its word.
        if (rules_.wordsInLayout && (!entry.word || entry.word->empty())) {
            fail(entry, "the item has no item_name, so word rounds cannot show it");
        }
        number(entry);
    }

    void notChosen(const LayoutEntry& entry) const
    {
        if (entry.active) {
            fail(entry, "the item is marked active; a round chooses its items itself");
        }
    }

    void needPicture(const LayoutEntry& entry, const std::string& picture) const
    {
        if (!hasPicture_(picture)) {
            fail(entry, fmt::format("no picture \"{}\"", picture));
        }
    }

    // Stores the position in the file, which is what CheckedLayout::item looks up; the push also
    // raises the count that the next item takes as its index.
    void number(const LayoutEntry& entry) { checked_.items.push_back(entry.position); }

    void note(const LayoutEntry& entry, std::string_view what)
    {
        checked_.notes.push_back(layoutFault(checked_.layout.room, &entry, what));
    }

    CheckedLayout& checked_;
    const LayoutRules& rules_;
    const PictureLookup& hasPicture_;
};

void checkRange(const CheckedLayout& checked, EntryRange range, std::string_view road)
{
    // Both ends are included, so 0 to 11 is the shortest range that passes. With 11 items the
    // whole room spans 0 to 10 and is refused.
    if (range.first < 0 || range.last >= checked.itemCount() || range.size() < ITEMS_PER_ROUND) {
        throw LayoutError(layoutFault(checked.layout.room, nullptr,
                                      fmt::format("{} rounds choose from entries {} to {}, but the room has {} items",
                                                  road, range.first, range.last, checked.itemCount())));
    }
}

}  // namespace

CheckedLayout checkLayout(RoomLayout layout, const LayoutRules& rules, const ChoiceRanges& ranges, RoomReach reach,
                          const PictureLookup& hasPicture)
{
    CheckedLayout checked{std::move(layout), {}, {}};
    Checker checker(checked, rules, hasPicture);
    for (LayoutEntry& entry : checked.layout.entries) {
        checker.entry(entry);
    }
    const EntryRange everything{0, checked.itemCount() - 1};
    // Checked for every room whatever its reach, since a mode or road without a range of its own
    // draws from all entries.
    checkRange(checked, everything, "all");
    if (reach.story && ranges.story) {
        checkRange(checked, *ranges.story, "story");
    }
    if (reach.arcade) {
        for (const auto& [mode, range] : ranges.arcade) {
            checkRange(checked, range, fmt::format("arcade {}", modeName(mode)));
        }
    }
    return checked;
}

}  // namespace games
