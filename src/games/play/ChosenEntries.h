#pragma once
/// The entries a round has chosen, in find-list order, with the panel index of each: the live ones first, and a
/// found one giving way as the game's panel does. In a panel of three slots the next waiting entry takes the
/// freed slot and the others keep theirs, even once no entry waits; in a panel of a place for each entry, every
/// later entry moves up one place.

#include <vector>

#include "games/play/items/FindEntry.h"
#include "games/play/rules/FindList.h"

namespace games {

class HoItem;

class ChosenEntries {
public:
    /// Chooses the room's entries at `picked` (their entry indices, in the order drawn): each becomes active and
    /// untaken, the first `liveCount` go live, and each gets its place in the panel.
    ChosenEntries(const std::vector<runtime::Ref<FindEntry>>& entries, const std::vector<int>& picked, int liveCount,
                  Refill refill);

    std::vector<FindEntry*> list() const;
    bool empty() const { return list_.empty(); }
    bool contains(const FindEntry* entry) const;
    /// Whether every chosen entry is tapped in full.
    bool allTapped() const;
    /// What a hint shows: the first entry in list order still to be found (a piece, for one in pieces).
    HoItem* getItem() const;
    /// Takes a found entry out; the entry that takes its place, if any, goes live.
    void remove(const FindEntry& found);

private:
    int entryIndexOf(const FindEntry& entry) const;

    const std::vector<runtime::Ref<FindEntry>>& entries_;
    FindList list_;
    Refill refill_;
};

}  // namespace games
