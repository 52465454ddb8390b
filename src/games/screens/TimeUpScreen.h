#pragma once
/// The window that says a level's time has run out: play the level again, or go to the menu. It takes every tap
/// while it is up, so nothing of the level beneath answers. Its buttons close it; in a game whose time-up window
/// is a screen of its own (not a message), only the controller closes it.

#include "games/screens/MessageTextScreen.h"

namespace games {

class TimeUpScreen : public MessageTextScreen {
public:
    static constexpr std::string_view LAYOUT = "TimeUpScreen";

    /// Made with `runtime::make`.
    explicit TimeUpScreen(ScreenSet& screens);

protected:
    /// Its picture buttons only report; where it is a screen of its own, its controller closes it.
    void btnClick(const ButtonClick& click) override;
};

}  // namespace games
