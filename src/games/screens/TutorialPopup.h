#pragma once
/// A tutorial: a one-click pop-up that shows how a kind of level is played the first time the player meets it: a
/// room, the bonus gems, the swap puzzle, the match-three board, the memory cards, zooming and dragging. Levels,
/// rooms and controllers open them; a click anywhere on one closes it, and while it is up the level's clock
/// stands still (as the game's table says).

#include "games/screens/MessageTextScreen.h"

namespace games {

enum class Tutorial {
    /// Full-page pictures, closed also by the pop-up manager.
    HO,
    GEMS,
    PUZZLE,
    MATH,
    MEMO_CARD,
    /// The hint to tap twice to zoom in.
    ZOOM,
    /// The hint that a zoomed room can be dragged.
    ON_ZOOM,
};

class TutorialPopup : public MessageTextScreen {
public:
    /// Made with `runtime::make`.
    TutorialPopup(ScreenSet& screens, Tutorial tutorial);

    Tutorial tutorial() const { return tutorial_; }

    static std::string_view layoutOf(Tutorial tutorial);

private:
    Tutorial tutorial_;
};

/// The tutorial of the endless match-three and numbers modes: the picture of the mode being entered.
class TutorialMatchNum : public MessageTextScreen {
public:
    static constexpr std::string_view LAYOUT = "TutorialMatchNum";

    /// Made with `runtime::make`.
    explicit TutorialMatchNum(ScreenSet& screens);

protected:
    void graphicsAdded() override;
};

}  // namespace games
