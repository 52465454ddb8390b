#pragma once
/// Fernhollow's arcade: the fourteen rooms of the village map, each in four variants, at the difficulty chosen for
/// the run. A fresh run (no variant of the first scene done, or a new game) asks the difficulty and starts the map
/// over with the first scene open; a continued one takes the record's difficulty. The map picks a scene, the
/// chooser its variant; a scene's end scores it into the record, opens the next scene and the gated ones, and
/// shows the summary, after which the map tells what opened and, on a complete map, the completion message.

#include "games/fernhollow/ModeController.h"

namespace games::fernhollow {

class ArcadeController : public ModeController {
public:
    /// Made with `runtime::make`.
    explicit ArcadeController(Flow& flow) : ModeController(flow) {}

    /// Scene number while nothing is in play, which no map button picks.
    static constexpr std::uint32_t NO_SCENE = 100;

protected:
    void created() override;
    void btnClick(const ButtonClick& click) override;
    void sceneFinished() override;
    void readyAfterScene(runtime::PicturesAhead& into) override;
    void replay() override { startScene(); }
    void showMap() override;

private:
    void showDifficulty();
    void freshRun(DifficultLevel difficulty);
    void continueRun();
    void pick(std::uint32_t scene);
    void startScene();
    void afterSummary();
    void tell(const std::string& first, const std::string& second);

    runtime::Ref<BaseScene> difficultyScreen_;
    runtime::Ref<BaseScene> map_;
    runtime::Ref<BaseScene> variants_;
    runtime::Ref<BaseScene> summary_;
    runtime::Ref<BaseScene> message_;
};

}  // namespace games::fernhollow
