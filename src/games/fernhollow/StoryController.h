#pragma once
/// Fernhollow's story: twenty-nine steps of rooms, match-three boards and card memory boards, with the cut scene's
/// dialogs between some of them, told from the opening dialog to the closing one. Every step's end is kept in the
/// record with the story's points; its summary offers the next step, the heroine's shop and a replay.

#include "games/fernhollow/ModeController.h"

namespace games {
class BaseCutScene;
}  // namespace games

namespace games::fernhollow {

struct StoryStep;

class StoryController : public ModeController {
public:
    /// Made with `runtime::make`.
    explicit StoryController(Flow& flow) : ModeController(flow) {}

    /// The step after the last, which the record holds once the story is told.
    static constexpr std::uint32_t PAST_THE_END = 29;

protected:
    void created() override;
    void btnClick(const ButtonClick& click) override;
    void sceneFinished() override;
    void readyAfterScene(runtime::PicturesAhead& into) override;
    void replay() override { startStep(currentSceneNum()); }

private:
    void startStep(std::uint32_t step);
    runtime::Ref<runtime::DisplayObject> makeStep(const StoryStep& step);
    void playCutScene();
    void onCutSceneFinished();
    void nextStep();
    void closeSummary();

    runtime::Ref<BaseScene> cutScene_;
    BaseCutScene* dialogs_ = nullptr;
    runtime::Ref<BaseScene> summary_;
    runtime::Ref<BaseScene> shop_;
};

}  // namespace games::fernhollow
