#pragma once
/// A match-three level: the board, the goals it counts, and the two ways it is played. A story level has a skip
/// button (and in Ashgrove its tutorial over the first one); an endless level has its pause or menu button. Each
/// wave is counted cell by cell, before anything is removed: a cell listed twice (the corner of an L, a special's
/// line across a run) counts twice. When every goal is met the level is won: the clock stops, half the counts
/// (Fernhollow: all of them) go to the score, and the level blurs and ends.

#include "games/minigames/GemGrid.h"
#include "games/minigames/GoalBoardScene.h"

namespace games {

enum class MatchLevel { Story, Endless };

class MatchScene : public GoalBoardScene {
public:
    MatchScene(MiniGameSetup setup, SceneFile file, std::vector<GoalRow> goals, TimeRow time, MatchLevel kind);

    GemGrid* grid() const { return grid_.get(); }
    MatchLevel kind() const { return kind_; }

protected:
    void addGrid() override;
    void createRestGraph() override;
    void onTimeUp() override;
    void destroyBoard() override;

private:
    void onWave(WaveEvent& event);
    void win();
    void openTutorial();

    MatchLevel kind_;
    runtime::Ref<GemGrid> grid_;
    runtime::Ref<runtime::DisplayObject> tutorial_;
};

}  // namespace games
