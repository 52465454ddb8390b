#pragma once
/// The pause window: resume, the main menu, the level's map, and in some games the more-games page. The game
/// manager opens it on "game_pausing" and keeps the clock still while it is up; the flow closes it when the game
/// resumes.
///
/// In a game whose messages close on any click, every click ends the pause: the window closes first, then asks
/// for "game_resumed". The map button is hidden in the memory mode, which has no map.

#include "games/screens/MessageTextScreen.h"

namespace games {

class PauseScreen : public MessageTextScreen {
public:
    static constexpr std::string_view LAYOUT = "PauseScreen";

    /// Made with `runtime::make`.
    explicit PauseScreen(ScreenSet& screens);

    ScreenKind kind() const override { return ScreenKind::PAUSE_SCREEN; }
    void destroy() override;

protected:
    void created() override;

private:
    void onButtonClick();
};

}  // namespace games
