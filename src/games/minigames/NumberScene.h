#pragma once
/// A level of the number-merging game: the board, goals of tile values to create by merging (tiles born on the
/// board never count), bonus seconds for creating a given value, and a win that plays out before the level ends:
/// the clock stops, the winning tile comes to the front and pulses, and 6 s later the level blurs and ends. A
/// board with no move left loses the level as a time-out does.
///
/// Briarstone's training (`training` true) has no clock and one goal, a 2048 tile, and keeps a running score: the
/// sum of every value created by merging, the winning merge included.

#include <optional>

#include "games/minigames/GoalBoardScene.h"
#include "games/minigames/NumberGrid.h"

namespace games {

class Text;

class NumberScene : public GoalBoardScene {
public:
    static constexpr double WIN_DELAY = 6;

    NumberScene(MiniGameSetup setup, SceneFile file, std::vector<GoalRow> goals, TimeRow time,
                std::optional<BonusRow> bonus = std::nullopt, bool training = false);

    NumberGrid* grid() const { return grid_.get(); }
    int trainingScore() const { return trainingScore_; }

protected:
    void addGrid() override;
    void createRestGraph() override;
    void onTimeUp() override;
    void destroyBoard() override;

private:
    void numberValueChanged(NumberEvent& event);
    void win(NumberTile* tile);
    void fireworks();

    std::optional<BonusRow> bonus_;
    bool training_;
    int trainingScore_ = 0;
    runtime::Ref<NumberGrid> grid_;
    runtime::Ref<Text> scoreText_;
    std::vector<runtime::Ref<runtime::DisplayObject>> fireworks_;
};

}  // namespace games
