#pragma once
/// The three small screens between the menu and play: the mode chooser, the question whether to continue or start
/// anew, and the difficulty. They only report which button was pressed; the controllers act. Where the game's
/// table says so the first two are messages (centred, closed by any click where its messages are); otherwise all
/// three are screens of their own. Each takes every tap while it is up.

#include "games/screens/MessageTextScreen.h"

namespace games {

class GameModeScreen : public MessageTextScreen {
public:
    static constexpr std::string_view LAYOUT = "GameModeScreen";

    /// Reports "level_select" where the choosers are messages. Made with `runtime::make`.
    explicit GameModeScreen(ScreenSet& screens);

    /// Shows a mode that is not offered in the off look, and takes its click away.
    void setUpButtons(bool arcadeEnabled, bool matchThreeEnabled);

protected:
    void created() override;
    void btnClick(const ButtonClick& click) override { report(click); }
};

class ContinueNewGameScreen : public MessageTextScreen {
public:
    static constexpr std::string_view LAYOUT = "ContinueNewGameScreen";

    /// Made with `runtime::make`.
    explicit ContinueNewGameScreen(ScreenSet& screens);

protected:
    void btnClick(const ButtonClick& click) override { report(click); }
};

class DifficultLevelScreen : public MessageTextScreen {
public:
    static constexpr std::string_view LAYOUT = "DifficultLevelScreen";
    static constexpr std::string_view EXPERT = "Expert";

    /// Expert is off, and takes no tap, until the map has been completed at casual or normal difficulty. Made
    /// with `runtime::make`.
    explicit DifficultLevelScreen(ScreenSet& screens);

protected:
    void created() override;
    void btnClick(const ButtonClick& click) override { report(click); }
};

}  // namespace games
