#pragma once
/// A game's main menu: play, and as the game has them settings, credits, more games, quit, its bonus modes and a
/// button for another game of its makers. It only reports which button was pressed; the menu controller acts. It
/// takes every tap, so no screen left beneath it answers, and while it is hidden it takes none.

#include "games/screens/LayoutScreen.h"

namespace games {

class Menu : public LayoutScreen {
public:
    static constexpr std::string_view LAYOUT = "Menu";

    /// Made with `runtime::make`.
    explicit Menu(ScreenSet& screens) : LayoutScreen(screens, LAYOUT) {}
};

}  // namespace games
