/*
 * Chooses the layout and the pop-up options for each tutorial. Full-page pictures are closed by
 * buttons as well as by a click, while the two zoom hints set the timer option instead.
 */
#include "games/screens/TutorialPopup.h"

#include "games/core/Game.h"

namespace games {
namespace {

// Names the exceptions, so a value newly added to `Tutorial` counts as a picture.
bool isPicture(Tutorial tutorial)
{
    return tutorial != Tutorial::ZOOM && tutorial != Tutorial::ON_ZOOM;
}

}  // namespace

TutorialPopup::TutorialPopup(ScreenSet& screens, Tutorial tutorial)
    : MessageTextScreen(
          screens, layoutOf(tutorial),
          PopupOptions{.timer = !isPicture(tutorial), .clickable = true, .closedByButtons = isPicture(tutorial)}),
      tutorial_(tutorial)
{
}

std::string_view TutorialPopup::layoutOf(Tutorial tutorial)
{
    switch (tutorial) {
    case Tutorial::HO:
        return "HoTutorial";
    case Tutorial::GEMS:
        return "GemsTutorial";
    case Tutorial::PUZZLE:
        return "PuzzleTutorial";
    case Tutorial::MATH:
        return "MathTutorial";
    case Tutorial::MEMO_CARD:
        return "MemoCardTutorial";
    case Tutorial::ZOOM:
        return "TutorialScreen";
    // Leaves the switch for the final return, which also gives any value outside the enum a
    // layout.
    case Tutorial::ON_ZOOM:
        break;
    }
    return "TutorialOnZoom";
}

TutorialMatchNum::TutorialMatchNum(ScreenSet& screens)
    : MessageTextScreen(screens, LAYOUT, PopupOptions{.timer = true, .clickable = true})
{
}

void TutorialMatchNum::graphicsAdded()
{
    MessageTextScreen::graphicsAdded();
    // The layout holds both pictures, and the one not wanted is hidden: `numbersTutor` in
    // match-three, `match3Tutor` in any other mode.
    const bool matchThree = game().constants.gameMode == GameMode::MATCH_THREE;
    if (auto* other = graphic(matchThree ? "numbersTutor" : "match3Tutor")) {
        other->setVisible(false);
    }
}

}  // namespace games
