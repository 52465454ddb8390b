#pragma once
/// The window after a won level of an endless mode: the next level, the menu, and in some games the more-games
/// page. Its buttons report their clicks and close it; more games leaves it open.

#include "games/screens/MessageTextScreen.h"

namespace games {

class MatchModeScreen : public MessageTextScreen {
public:
    static constexpr std::string_view LAYOUT = "MatchModeScreen";

    /// Made with `runtime::make`.
    explicit MatchModeScreen(ScreenSet& screens);

protected:
    /// Its picture buttons only report: the window stays until its controller or a click closes it.
    void btnClick(const ButtonClick& click) override { report(click); }
};

}  // namespace games
