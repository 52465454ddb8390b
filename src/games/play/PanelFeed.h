#pragma once
/// What a round shows of each entry it has chosen, and where each found item flies: the word, scrambled word or
/// picture of the entry for the find mode (an item's own picture standing in for a panel picture the art lacks),
/// and, in a game whose finds fly to the panel, the place each one goes to.

#include <functional>
#include <string>

#include "games/core/HoType.h"
#include "games/play/RoundTable.h"
#include "games/play/items/FindEntry.h"
#include "games/play/panel/ItemPanel.h"

namespace games {

class Game;

PanelEntry panelEntryOf(Game& game, const RoundTable& table, HoType mode, FindEntry& entry);

/// Where the flights of an entry's item (or pieces) end and what happens as their second leg begins: asked of
/// the round when each flight gets there, so that the panel place is where the entry stands by then.
struct FlightPlaces {
    std::function<runtime::Point(const FindEntry&)> placeOf;
    std::function<void(const FindEntry&)> atSecondLeg;
};

void planFlights(FindEntry& entry, const FlightPlaces& places);

}  // namespace games
