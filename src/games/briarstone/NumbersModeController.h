#pragma once
/// Briarstone's numbers mode: untimed levels of the number board whose one goal is a 2048 tile. A full board with
/// no move left loses the level; the record keeps nothing of it.

#include "games/briarstone/BoardModeController.h"

namespace games::briarstone {

class NumbersModeController : public BoardModeController {
public:
    static constexpr std::string_view NAME = "NumbersModeController";
    static constexpr std::string_view SCENE_FILE = "Json/2048Scenes.txt";
    static constexpr int GOAL_TILE = 2048;

    /// Made with `runtime::make`.
    explicit NumbersModeController(Flow& flow) : BoardModeController(flow, SCENE_FILE) {}

    /// Levels won since the mode was entered.
    unsigned numCount() const { return numCount_; }

protected:
    runtime::Ref<GoalBoardScene> makeLevel(const SceneFile& file, std::uint32_t level) override;
    void levelWon() override { ++numCount_; }

private:
    unsigned numCount_ = 0;
};

}  // namespace games::briarstone
