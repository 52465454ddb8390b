#pragma once
/// Ashgrove's story: fifty steps along the story map, each a room in one of its find modes, a swap puzzle, a
/// match-three board or a memory board, some opened by a dialog. A won step adds its points to the story score,
/// records its stars, opens the next step and shows the level summary; the last one ends with the closing dialog
/// and then the promotion of another game, after which the menu returns.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "games/flow/BaseController.h"

namespace games {
class BaseCutScene;
}

namespace games::ashgrove {

/// What a story button starts: its kind ("ho", "puz", "math", "mem") and its content key ("2_2").
struct StoryStep {
    std::string kind;
    std::string key;

    /// The step that a story button's name stands for, or none for a name that is no step.
    static std::optional<StoryStep> of(std::string_view buttonName);
    bool operator==(const StoryStep&) const = default;
};

class StoryModeController : public BaseController {
public:
    static constexpr std::string_view NAME = "StoryModeController";
    /// How far above the stage the story map is shown, so that its path fills the screen.
    static constexpr double MAP_Y = -84;
    /// The last step of the story, and the dialog that closes it.
    static constexpr std::uint32_t LAST_STEP = 49;
    static constexpr int CLOSING_DIALOG = 15;

    /// Made with `runtime::make`; shows the story map.
    explicit StoryModeController(Flow& flow) : BaseController(flow) {}

protected:
    void created() override;
    void btnClick(const ButtonClick& click) override;
    void startHoScene(std::uint32_t step) override;
    void onSceneFinished(runtime::Event& event) override;
    void readyAfterScene(runtime::PicturesAhead& into) override;

private:
    void showMap();
    void startStep(const ButtonClick& click);
    /// Plays dialog `dialog` over the screen; false when the game has no cut scene to play it in.
    bool playDialog(int dialog);
    void csFinished();
    /// Builds the step being played afresh, with a new countdown.
    void dataInited();
    HeldScene makeStepScene();
    void showPromotion();

    StoryStep step_;
    runtime::Ref<BaseCutScene> cs_;
};

}  // namespace games::ashgrove
