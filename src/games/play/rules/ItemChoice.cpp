/*
 * Settles where a round's items come from, how many it takes, and which ones are drawn.
 */
#include "games/play/rules/ItemChoice.h"

#include <algorithm>

namespace games {

EntryRange rangeFor(const ChoiceRanges& ranges, RoundKind kind, HoType mode, int entryCount)
{
    // An empty room gives 0 to -1, which EntryRange counts as size 0.
    const EntryRange everything{0, entryCount - 1};
    if (kind == RoundKind::Story) {
        return ranges.story.value_or(everything);
    }
    // The first listing for a mode wins if it is listed twice.
    for (const auto& [listed, range] : ranges.arcade) {
        if (listed == mode) {
            return range;
        }
    }
    return everything;
}

int itemsToFind(HoType mode, std::optional<int> gameMemoryCount, int roadMemoryCount)
{
    if (mode != HoType::MEMORY) {
        return ITEMS_PER_ROUND;
    }
    return gameMemoryCount.value_or(roadMemoryCount);
}

std::vector<int> chooseEntries(EntryRange range, int count, runtime::Random& random)
{
    std::vector<int> left;
    left.reserve(static_cast<std::size_t>(range.size()));
    for (int index = range.first; index <= range.last; ++index) {
        left.push_back(index);
    }
    std::vector<int> chosen;
    // The clamp ends the loop before the pool runs dry, so random is never asked for a number
    // between 0 and -1; a negative count draws nothing.
    const int wanted = std::clamp(count, 0, range.size());
    while (static_cast<int>(chosen.size()) < wanted) {
        const int pick = random.between(0, static_cast<int>(left.size()) - 1);
        chosen.push_back(left[static_cast<std::size_t>(pick)]);
        // Removing the drawn index is what keeps the result free of repeats.
        left.erase(left.begin() + pick);
    }
    return chosen;
}

}  // namespace games
