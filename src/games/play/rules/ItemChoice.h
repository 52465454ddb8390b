#pragma once
/// Which entries of a room a round asks for: the range of entry indices its game draws from for the road and
/// find mode, how many it takes, and the draw itself.

#include <optional>
#include <utility>
#include <vector>

#include "games/core/HoType.h"
#include "runtime/time/Random.h"

namespace games {

/// Rounds of the story draw from one range; arcade rounds from a range per find mode.
enum class RoundKind { Story, Arcade };

/// Entry indices from `first` to `last`, both included.
struct EntryRange {
    int first = 0;
    int last = -1;

    int size() const { return last < first ? 0 : last - first + 1; }
    bool contains(int index) const { return index >= first && index <= last; }
    bool operator==(const EntryRange&) const = default;
};

/// A game's draw ranges. What is not listed draws from every entry of the room.
struct ChoiceRanges {
    std::optional<EntryRange> story;
    std::vector<std::pair<HoType, EntryRange>> arcade;
};

/// The number of items a round asks for outside memory rounds.
inline constexpr int ITEMS_PER_ROUND = 12;
/// How many of the chosen entries are live (tappable and shown) at once outside memory rounds.
inline constexpr int LIVE_ENTRIES = 3;

/// The range a round draws from, in a room of `entryCount` item entries.
EntryRange rangeFor(const ChoiceRanges& ranges, RoundKind kind, HoType mode, int entryCount);

/// How many items a round asks for: twelve, or in memory rounds the game's own count when it has one and
/// otherwise the count the road set (a story button's or story step's).
int itemsToFind(HoType mode, std::optional<int> gameMemoryCount, int roadMemoryCount);

/// `count` distinct entries of `range` in the order drawn. Each draw is uniform over the entries not drawn yet,
/// which is what drawing the whole range and drawing again on a repeat gives, but it ends after `count` draws
/// whatever the random source does. A range that holds fewer gives all of them.
std::vector<int> chooseEntries(EntryRange range, int count, runtime::Random& random);

}  // namespace games
