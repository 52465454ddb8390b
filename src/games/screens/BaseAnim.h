#pragma once
/// The intro that plays after the splash at a game's first start: a clip in three stages, each played on a press of
/// its button. The first stage plays at once; the intro waits at the end of each until the button is pressed, and
/// when the last has played it posts "movie_animation_stop" on the bus, with itself.

#include "games/screens/LayoutScreen.h"

namespace games {

class BaseAnim : public LayoutScreen {
public:
    static constexpr std::string_view LAYOUT = "BaseAnim";
    static constexpr std::string_view CLIP = "intro";
    static constexpr std::string_view ADVANCE = "onAnimBtn";

    /// A stage: the frame it plays to, and its seconds.
    struct Stage {
        int frame;
        double seconds;
    };
    static constexpr Stage STAGES[] = {{80, 1}, {240, 2.5}, {490, 4}};

    /// Made with `runtime::make`.
    explicit BaseAnim(ScreenSet& screens) : LayoutScreen(screens, LAYOUT) {}

    void destroy() override;
    int frame() const;

protected:
    void graphicsAdded() override;

private:
    void onButton(ButtonEvent& event);
    void playStage(std::size_t stage);
    /// Shows the advance button at full strength when the intro waits for it, dimmed while a stage plays.
    void showAdvance(bool ready);

    std::size_t stage_ = 0;
};

}  // namespace games
