#pragma once
/// Briarstone's arcade: the difficulty chooser on a first run, then the town map of fourteen rooms, the find-mode
/// chooser of the room picked, the room, its summary and the map again. Above casual each room has a countdown,
/// pays a bonus for the seconds left, and two rooms stay closed until the total score reaches their gate; the map
/// says so, and says when the whole map is complete. The pause screen's "Level Menu" opens the map over the room:
/// the same room resumes it, another abandons it. While the map is over a room its countdown stands still,
/// whatever pauses come and go meanwhile.

#include <cstddef>

#include "games/core/DifficultLevel.h"
#include "games/flow/BaseController.h"

namespace games {
class ScreenSet;
}  // namespace games

namespace games::briarstone {

class ArcadeModeController : public BaseController {
public:
    static constexpr std::string_view NAME = "ArcadeModeController";

    /// Made with `runtime::make`.
    explicit ArcadeModeController(Flow& flow);

    BaseScene* map() const { return map_.get(); }
    BaseScene* modeSelectScreen() const { return modeSelectScreen_.get(); }
    BaseScene* difficultLevelScreen() const { return difficultLevelScreen_.get(); }

protected:
    void created() override;
    void startHoScene(std::uint32_t scene) override;
    void onSceneFinished(runtime::Event& event) override;
    void readyAfterScene(runtime::PicturesAhead& into) override;
    void btnClick(const ButtonClick& click) override;

private:
    void showMap();
    void showMessage(int number);
    void onMapBtnClicked(std::size_t slot);
    void showMode();
    void onModeSelectScreenClick(const ButtonClick& click);
    void onDifficultLevelScreenClicked(DifficultLevel level);
    void applyTimes(DifficultLevel level);
    void backToRoom();
    DifficultLevel difficulty() const;

    ScreenSet& screens_;
    runtime::Ref<BaseScene> map_;
    runtime::Ref<BaseScene> modeSelectScreen_;
    runtime::Ref<BaseScene> difficultLevelScreen_;
};

}  // namespace games::briarstone
