#pragma once
/// The screens tables of the three games.

#include "games/screens/ScreensTable.h"

namespace games {

/// Story pop-ups close on their own buttons; the heroine goes back to the screen she was borrowed from.
const ScreensTable& ashgroveScreens();
/// Any click closes a message; only tutorials hold the clock; the dialogs follow the heroine and the ghost.
const ScreensTable& fernhollowScreens();
/// Messages centre themselves and close on any click; no heroine.
const ScreensTable& briarstoneScreens();

}  // namespace games
