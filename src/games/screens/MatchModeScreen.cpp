/*
 * Fixes this window's options: timed like a tutorial, closed by buttons.
 */
#include "games/screens/MatchModeScreen.h"

namespace games {

MatchModeScreen::MatchModeScreen(ScreenSet& screens)
    : MessageTextScreen(screens, LAYOUT, PopupOptions{.timer = true, .closedByButtons = true})
{
}

}  // namespace games
