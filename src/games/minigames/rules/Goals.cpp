/*
 * Counts hits against a list of goals, with every count set to zero at the start whatever the rows
 * held.
 */
#include "games/minigames/rules/Goals.h"

#include <algorithm>
#include <numeric>

namespace games {

std::string GoalRow::text() const
{
    return std::to_string(count) + "/" + std::to_string(target);
}

Goals::Goals(std::vector<GoalRow> rows) : rows_(std::move(rows))
{
    for (GoalRow& row : rows_) {
        row.count = 0;
    }
}

std::vector<std::size_t> Goals::hit(std::string_view type)
{
    std::vector<std::size_t> raised;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        // Rows that share a type all rise on one hit.
        if (rows_[i].type == type) {
            ++rows_[i].count;
            raised.push_back(i);
        }
    }
    return raised;
}

bool Goals::resolved() const
{
    // True for an empty list too.
    return std::all_of(rows_.begin(), rows_.end(), [](const GoalRow& row) { return row.reached(); });
}

int Goals::points() const
{
    // Hits beyond a target count as well: 7/5 and 2/5 give 9.
    return std::accumulate(rows_.begin(), rows_.end(), 0, [](int sum, const GoalRow& row) { return sum + row.count; });
}

}  // namespace games
