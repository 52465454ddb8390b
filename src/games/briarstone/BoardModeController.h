#pragma once
/// What Briarstone's two endless modes share, the numbers and the match-three: levels of one goal board, one after
/// another, read from the mode's scene file; the mode's tutorial over the first level after each entry; the win
/// window ("Next level") after a won level and the time-up window after a lost one, each leading to a new level or
/// the menu. The scene file is read a frame after the controller is made, as data arrives, so no level is held
/// until then; a file that cannot be read leads back to the menu.

#include <cstdint>
#include <string_view>

#include "games/flow/BaseController.h"
#include "games/minigames/GoalBoardScene.h"
#include "runtime/time/TimerHandle.h"

namespace games {
class ScreenSet;
}  // namespace games

namespace games::briarstone {

class BoardModeController : public BaseController {
public:
    /// The level in play, or null.
    GoalBoardScene* level() const;

    void destroy() override;

protected:
    BoardModeController(Flow& flow, std::string_view sceneFile);

    /// A new level over the scene file's pictures.
    virtual runtime::Ref<GoalBoardScene> makeLevel(const SceneFile& file, std::uint32_t level) = 0;
    /// A level was won, before the win window shows.
    virtual void levelWon() = 0;

    void created() override;
    void startHoScene(std::uint32_t scene) override;
    void onSceneFinished(runtime::Event& event) override;
    void readyAfterScene(runtime::PicturesAhead& into) override;
    void btnClick(const ButtonClick& click) override;

    MiniGameSetup setup();
    ScreenSet& screens() const { return screens_; }

private:
    void dataInited();

    ScreenSet& screens_;
    std::string_view sceneFile_;
    std::optional<SceneFile> file_;
    runtime::TimerHandle loading_;
    bool showTut_ = true;
    bool destroyed_ = false;
};

}  // namespace games::briarstone
