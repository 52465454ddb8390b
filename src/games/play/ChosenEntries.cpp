/*
 * Keeps the round's picks as indices into the room's entries and turns them into pointers on
 * request. The entry vector is held by reference, so it must outlive this object and keep its
 * order. Removal goes through the index list, which says which entry goes live next; the panel
 * places are then updated to suit the refill rule.
 */
#include "games/play/ChosenEntries.h"

#include <algorithm>

namespace games {

ChosenEntries::ChosenEntries(const std::vector<runtime::Ref<FindEntry>>& entries, const std::vector<int>& picked,
                             int liveCount, Refill refill)
    : entries_(entries), list_(picked, liveCount, refill), refill_(refill)
{
    for (std::size_t position = 0; position < picked.size(); ++position) {
        FindEntry& entry = *entries_[static_cast<std::size_t>(picked[position])];
        entry.setActive(true);
        entry.setTaken(false);
        // With picks 7, 2, 5, 9 and a live count of 3, entries 7, 2 and 5 get places 0 to 2 and go
        // live, while 9 gets place 3 and waits.
        entry.index = static_cast<int>(position);
        if (static_cast<int>(position) < liveCount) {
            entry.makeLive();
        }
    }
}

std::vector<FindEntry*> ChosenEntries::list() const
{
    std::vector<FindEntry*> chosen;
    for (int index : list_.entries()) {
        chosen.push_back(entries_[static_cast<std::size_t>(index)].get());
    }
    return chosen;
}

bool ChosenEntries::contains(const FindEntry* entry) const
{
    const std::vector<FindEntry*> chosen = list();
    return std::find(chosen.begin(), chosen.end(), entry) != chosen.end();
}

// An empty list also counts as fully tapped.
bool ChosenEntries::allTapped() const
{
    const std::vector<FindEntry*> chosen = list();
    return std::all_of(chosen.begin(), chosen.end(), [](const FindEntry* entry) { return entry->taken(); });
}

HoItem* ChosenEntries::getItem() const
{
    for (FindEntry* entry : list()) {
        if (entry->active() && !entry->taken()) {
            if (HoItem* target = entry->getItem()) {
                return target;
            }
        }
    }
    return nullptr;
}

int ChosenEntries::entryIndexOf(const FindEntry& entry) const
{
    const auto found =
        std::find_if(entries_.begin(), entries_.end(), [&entry](const auto& held) { return held.get() == &entry; });
    return found == entries_.end() ? -1 : static_cast<int>(found - entries_.begin());
}

void ChosenEntries::remove(const FindEntry& found)
{
    const std::optional<int> live = list_.remove(entryIndexOf(found));
    // Closes the gap: if places 0, 1, 2 lose the middle one, the entry at 2 becomes 1.
    if (refill_ == Refill::MoveUp) {
        const std::vector<FindEntry*> chosen = list();
        for (std::size_t position = 0; position < chosen.size(); ++position) {
            chosen[position]->index = static_cast<int>(position);
        }
    }
    if (!live) {
        return;
    }
    FindEntry& next = *entries_[static_cast<std::size_t>(*live)];
    // Reads the found entry's own index, so that entry must still exist and keep its place until
    // here.
    if (refill_ == Refill::IntoFreedPlace) {
        next.index = found.index;
    }
    next.makeLive();
}

}  // namespace games
