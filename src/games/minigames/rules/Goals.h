#pragma once
/// The goals of a goal-board level: rows of [target, count, type], where the type names a piece (a gem colour, a
/// special kind, or a tile value in decimal). A hit raises every row of its type; counting goes on past a target.
/// The level's rows are copied in, so a replay always starts from zero.

#include <string>
#include <string_view>
#include <vector>

namespace games {

struct GoalRow {
    int target = 0;
    int count = 0;
    std::string type;

    bool reached() const { return count >= target; }
    /// What its counter shows: count, a slash, target.
    std::string text() const;

    bool operator==(const GoalRow&) const = default;
};

class Goals {
public:
    explicit Goals(std::vector<GoalRow> rows);

    const std::vector<GoalRow>& rows() const { return rows_; }
    /// Counts one piece of `type`; answers the rows that it raised.
    std::vector<std::size_t> hit(std::string_view type);
    /// Every row has reached its target (so also with no rows).
    bool resolved() const;
    /// The sum of the counts, overshoot included.
    int points() const;

private:
    std::vector<GoalRow> rows_;
};

}  // namespace games
