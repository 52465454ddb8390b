#pragma once
/// Briarstone's endless match-three, which no menu of the town reaches: level n asks (n + 1) x 5 gems of each of
/// the five colours within a limit that grows by 25 s every third level. A won level moves the record on by one
/// and saves it; a lost one leaves it.

#include "games/briarstone/BoardModeController.h"

namespace games::briarstone {

class MatchModeController : public BoardModeController {
public:
    static constexpr std::string_view NAME = "MatchModeController";
    static constexpr std::string_view SCENE_FILE = "Json/Scenes.txt";

    /// Made with `runtime::make`.
    explicit MatchModeController(Flow& flow) : BoardModeController(flow, SCENE_FILE) {}

protected:
    void created() override;
    runtime::Ref<GoalBoardScene> makeLevel(const SceneFile& file, std::uint32_t level) override;
    void levelWon() override;
};

}  // namespace games::briarstone
