/*
 * Turns an entry into what the panel shows for it, and gives its items their flight callbacks.
 * Word modes yield text without a picture; the other modes look up a symbol by entry name and
 * suffix, falling back on the entry's own picture. Flights ask for their place through callbacks,
 * so nothing about the panel is fixed at planning time.
 */
#include "games/play/PanelFeed.h"

#include <vector>

#include "games/core/Game.h"
#include "games/play/items/MultiItem.h"
#include "games/play/rules/Anagram.h"
#include "runtime/modules/Symbols.h"

namespace games {

namespace {

/// The entry's own picture: an item's, or the first piece's of one in pieces.
runtime::Ref<runtime::Picture> ownPicture(FindEntry& entry)
{
    HoItem* own = dynamic_cast<HoItem*>(&entry);
    if (auto* multi = dynamic_cast<MultiItem*>(&entry); multi && !multi->pieces().empty()) {
        own = multi->pieces().front().get();
    }
    // Null when there is no item or no texture, so the panel entry may carry no picture.
    return own && own->texture() ? own->texture()->picture() : nullptr;
}

}  // namespace

PanelEntry panelEntryOf(Game& game, const RoundTable& table, HoType mode, FindEntry& entry)
{
    if (mode == HoType::WORDS) {
        return {entry.getPanelText(), nullptr};
    }
    if (mode == HoType::ANAGRAM) {
        return {scramble(entry.getPanelText(), game.random()), nullptr};
    }
    const std::string wanted =
        entry.entryName() + (mode == HoType::NEGATIVE ? table.negativeSuffix : table.panelSuffix);
    runtime::Symbols& symbols = game.symbols();
    // Named after the item it asks for, as a memory card's picture is after its card.
    return {{}, symbols.has(wanted) ? symbols.picture(wanted) : ownPicture(entry), entry.entryName()};
}

void planFlights(FindEntry& entry, const FlightPlaces& places)
{
    std::vector<HoItem*> flyers;
    if (auto* multi = dynamic_cast<MultiItem*>(&entry)) {
        for (const auto& piece : multi->pieces()) {
            flyers.push_back(piece.get());
        }
    } else if (auto* item = dynamic_cast<HoItem*>(&entry)) {
        flyers.push_back(item);
    }
    const FindEntry* owner = &entry;
    for (HoItem* flyer : flyers) {
        // Pieces all ask for the place of the entry that owns them. The places are copied into the
        // callback, but the owner is a plain pointer, so the entry must outlive its flights.
        flyer->flightTarget = [places, owner] { return places.placeOf(*owner); };
        flyer->onSecondLeg = [places, owner] {
            if (places.atSecondLeg) {
                places.atSecondLeg(*owner);
            }
        };
    }
}

}  // namespace games
