#pragma once
/// Fernhollow's endless match-three: level after level of the board, each asking for more gems. A won level is
/// saved as reached and the win message offers the next one or the menu; a lost one offers it again.

#include "games/fernhollow/ModeController.h"

namespace games::fernhollow {

class MatchController : public ModeController {
public:
    /// Made with `runtime::make`.
    explicit MatchController(Flow& flow) : ModeController(flow) {}

    std::uint32_t level() const { return level_; }

protected:
    void created() override;
    void btnClick(const ButtonClick& click) override;
    void sceneFinished() override;
    void readyAfterScene(runtime::PicturesAhead& into) override;
    void replay() override { startLevel(); }

private:
    void startLevel();

    std::uint32_t level_ = 0;
    runtime::Ref<BaseScene> winScreen_;
};

}  // namespace games::fernhollow
