/*
 * Chooses from the game's table whether the time-up window is a plain screen or a message, and
 * routes its button clicks to match.
 */
#include "games/screens/TimeUpScreen.h"

#include "games/screens/ScreenSet.h"

namespace games {

TimeUpScreen::TimeUpScreen(ScreenSet& screens)
    : MessageTextScreen(screens, LAYOUT,
                        PopupOptions{.closedByButtons = true, .plain = !screens.table().timeUpIsMessage})
{
}

void TimeUpScreen::btnClick(const ButtonClick& click)
{
    // A plain screen skips the base class's click handling.
    if (options().plain) {
        report(click);
        return;
    }
    MessageTextScreen::btnClick(click);
}

}  // namespace games
