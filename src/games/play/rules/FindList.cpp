/*
 * Keeps the chosen entries in one vector whose first liveCount_ places are the live ones, so
 * whether an entry is live follows from its position alone.
 */
#include "games/play/rules/FindList.h"

#include <algorithm>

namespace games {

FindList::FindList(std::vector<int> entries, int liveCount, Refill refill)
    : entries_(std::move(entries)), liveCount_(liveCount), refill_(refill)
{
}

std::optional<int> FindList::positionOf(int entry) const
{
    const auto it = std::find(entries_.begin(), entries_.end(), entry);
    if (it == entries_.end()) {
        return std::nullopt;
    }
    return static_cast<int>(it - entries_.begin());
}

bool FindList::isLive(int entry) const
{
    const auto position = positionOf(entry);
    return position && *position < liveCount_;
}

std::optional<int> FindList::remove(int entry)
{
    const auto found = positionOf(entry);
    if (!found) {
        return std::nullopt;
    }
    const auto position = static_cast<std::size_t>(*found);
    const auto live = static_cast<std::size_t>(liveCount_);
    const bool waitingLeft = entries_.size() > live;
    // With three live, taking 11 out of 10 11 12 13 gives 10 13 12 and answers 13; 10 and 12 keep
    // their places.
    if (refill_ == Refill::IntoFreedPlace && waitingLeft && position < live) {
        entries_[position] = entries_[live];
        entries_.erase(entries_.begin() + liveCount_);
        return entries_[position];
    }
    entries_.erase(entries_.begin() + *found);
    // The erase has pulled the first waiting entry into the last live place: 10 11 12 13 without
    // 11 is 10 12 13, and 13 became live.
    if (waitingLeft && position < live) {
        return entries_[live - 1];
    }
    return std::nullopt;
}

}  // namespace games
