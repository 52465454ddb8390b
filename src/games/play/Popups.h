#pragma once
/// The pop-ups of the game's screens that a round shows, as makers for the games' round tables: a tutorial of
/// the screens, or the game's message box in one of its layouts.

#include "games/play/RoundTable.h"
#include "games/screens/TutorialPopup.h"

namespace games {

PopupMaker tutorialPopup(Tutorial tutorial);
/// The message box in `layout`, two empty texts, holding the clock as a tutorial does.
PopupMaker messagePopup(std::uint32_t layout);

}  // namespace games
