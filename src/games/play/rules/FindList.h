#pragma once
/// The entries a round has chosen, in order, and which of them are live: the first three (all, in memory
/// rounds). An entry's position is its place in the panel. When a live entry is found it leaves the list, and
/// a waiting entry becomes live, in one of two ways.

#include <optional>
#include <vector>

namespace games {

enum class Refill {
    /// The first waiting entry moves into the freed position; the other live entries keep theirs.
    IntoFreedPlace,
    /// Every later entry moves up one position.
    MoveUp,
};

class FindList {
public:
    FindList(std::vector<int> entries, int liveCount, Refill refill);

    /// The entries in order; an entry's position is its panel index.
    const std::vector<int>& entries() const { return entries_; }
    int size() const { return static_cast<int>(entries_.size()); }
    bool empty() const { return entries_.empty(); }
    std::optional<int> positionOf(int entry) const;
    bool isLive(int entry) const;
    /// Whether `entry` is the only one left.
    bool isLast(int entry) const { return entries_.size() == 1 && entries_.front() == entry; }

    /// Takes a found entry out; answers the entry that became live, if one did.
    std::optional<int> remove(int entry);

private:
    std::vector<int> entries_;
    int liveCount_;
    Refill refill_;
};

}  // namespace games
