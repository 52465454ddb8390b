#pragma once
/// The goals of a goal board as the player sees them: for each goal row an icon of its piece and a counter of
/// count, slash and target, which turns its reached colour when the target is met and keeps counting.

#include <vector>

#include "games/minigames/rules/Goals.h"
#include "runtime/display/Container.h"

namespace games {

class Game;
class Text;
struct GoalLook;
struct SceneFile;

class GoalCounters : public runtime::Container {
public:
    /// Builds an icon and a counter for each row, in the layout of `look`. A row whose piece has no picture gets
    /// a counter only.
    GoalCounters(Game& game, const GoalLook& look, const SceneFile& file, const std::vector<GoalRow>& rows);

    /// Shows the row's count.
    void show(std::size_t index, const GoalRow& row);
    const Text& counter(std::size_t index) const { return *counters_[index]; }

private:
    const GoalLook& look_;
    std::vector<runtime::Ref<Text>> counters_;
};

}  // namespace games
