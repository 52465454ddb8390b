/*
 * Walks a checked layout once and adds its objects to the room in layout order, which settles what
 * lies over what. A short-lived builder dispatches on the entry type: decorations only go into the
 * room, while findable entries, gems and decoys are also collected for the round. Items in word
 * modes get their display word here as well. The collected lists are moved out at the end, so
 * take() is the builder's last call.
 */
#include "games/play/RoomBuilder.h"

#include <set>

#include "games/core/Game.h"
#include "games/core/SymbolArt.h"
#include "games/play/items/MultiItem.h"
#include "games/play/rules/ItemWords.h"
#include "runtime/modules/Symbols.h"

namespace games {

namespace {

void place(runtime::DisplayObject& object, const Placement& at)
{
    object.setPosition(at.x, at.y);
    object.setScaleX(at.scaleX);
    object.setScaleY(at.scaleY);
    object.setAlpha(at.alpha);
    object.setRotation(at.rotation);
}

class Builder {
public:
    Builder(Game& game, const RoundTable& table, HoType mode, runtime::Container& room)
        : game_(game), table_(table), words_(mode == HoType::WORDS || mode == HoType::ANAGRAM), room_(room)
    {
    }

    void entry(const LayoutEntry& entry, bool numbered)
    {
        switch (entry.type) {
        case EntryType::Picture:
            decoration(entry);
            return;
        case EntryType::PlainPicture:
            plainDecoration(entry);
            return;
        case EntryType::Graphic:
            // Art that yields no sprite is skipped without stopping the build.
            if (auto sprite = spriteOf(game_.symbols(), entry.art)) {
                sprite->setMouseEnabled(false);
                sprite->setMouseChildren(false);
                put(sprite, entry.placement);
            }
            return;
        case EntryType::Item:
            // An item whose position the checked list leaves out is neither drawn nor indexed.
            // With items at positions 0, 1 and 2 and only 0 and 2 listed, the one at position 2
            // gets entry index 1.
            if (numbered) {
                built_.entries.push_back(item(entry));
            }
            return;
        case EntryType::MultiItem:
            // Added whether or not its position is listed, and takes the next entry index.
            built_.entries.push_back(multiItem(entry));
            return;
        case EntryType::Gem:
            gem(entry);
            return;
        case EntryType::Trash:
            decoy(entry);
            return;
        }
    }

    BuiltRoom take() { return std::move(built_); }

private:
    void put(const runtime::Ref<runtime::DisplayObject>& object, const Placement& at)
    {
        place(*object, at);
        room_.addChild(object);
    }

    void decoration(const LayoutEntry& entry)
    {
        if (auto picture = game_.symbols().bitmap(entry.art)) {
            picture->setMouseEnabled(false);
            put(picture, entry.placement);
        }
    }

    /// A picture drawn as it is, its centre at the entry's point before it is scaled.
    void plainDecoration(const LayoutEntry& entry)
    {
        auto picture = runtime::make<runtime::Bitmap>(game_.symbols().picture(entry.art), false);
        // The offset sits on the picture and the placement on its holder, so scaling and rotation
        // turn about the centre: a picture of 100 by 60 is put at -50, -30, and stays centred on
        // the entry's point at double scale.
        picture->setPosition(-picture->width() / 2, -picture->height() / 2);
        auto holder = runtime::make<runtime::Container>();
        holder->setMouseEnabled(false);
        holder->setMouseChildren(false);
        holder->addChild(picture);
        put(holder, entry.placement);
    }

    // Shared by whole items and the parts of an item in pieces, so both go into the room as
    // objects of their own.
    runtime::Ref<HoItem> piece(const std::string& name, const std::string& art, const Placement& at)
    {
        auto made = runtime::make<HoItem>(game_, table_.items, game_.symbols().picture(art), name);
        put(made, at);
        return made;
    }

    runtime::Ref<FindEntry> item(const LayoutEntry& entry)
    {
        auto made = piece(entry.name, entry.art, entry.placement);
        if (words_) {
            // A layout that should carry words but has none for this item gives an empty one, not
            // the symbol's word.
            made->displayName =
                table_.layouts.wordsInLayout ? entry.word.value_or(std::string()) : wordOfSymbol(entry.name);
        }
        return made;
    }

    runtime::Ref<FindEntry> multiItem(const LayoutEntry& entry)
    {
        std::vector<runtime::Ref<HoItem>> pieces;
        for (const LayoutPiece& part : entry.pieces) {
            // Each part is placed in the room by its own placement; the MultiItem made from them
            // is not itself added to the room.
            pieces.push_back(piece(part.name, part.art, part.placement));
        }
        return runtime::make<MultiItem>(entry.name, std::move(pieces));
    }

    void gem(const LayoutEntry& entry)
    {
        auto made =
            runtime::make<GemItem>(game_, table_.items, table_.gems, game_.symbols().picture(entry.art), entry.name);
        put(made, entry.placement);
        // The room shows the gem and the list gives the round its handle on it; decoys are kept
        // the same way.
        built_.gems.push_back(made);
    }

    void decoy(const LayoutEntry& entry)
    {
        auto made = runtime::make<TrashItem>(game_, table_.decoys, game_.symbols().picture(entry.art), entry.name);
        put(made, entry.placement);
        built_.decoys.push_back(made);
    }

    Game& game_;
    const RoundTable& table_;
    bool words_;
    runtime::Container& room_;
    BuiltRoom built_;
};

}  // namespace

BuiltRoom buildRoom(Game& game, const RoundTable& table, const CheckedLayout& layout, HoType mode,
                    runtime::Container& room)
{
    // A set, since the membership test runs for each layout entry.
    const std::set<int> numbered(layout.items.begin(), layout.items.end());
    Builder builder(game, table, mode, room);
    for (const LayoutEntry& entry : layout.layout.entries) {
        builder.entry(entry, numbered.contains(entry.position));
    }
    return builder.take();
}

}  // namespace games
