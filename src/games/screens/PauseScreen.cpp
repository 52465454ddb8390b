#include "games/screens/PauseScreen.h"

#include "games/core/Game.h"
#include "games/screens/ScreenSet.h"

namespace games {
namespace {

constexpr std::string_view MAP_BUTTON = "map_btn";

}  // namespace

PauseScreen::PauseScreen(ScreenSet& screens) : MessageTextScreen(screens, LAYOUT, PopupOptions{.closedByButtons = true})
{
}

void PauseScreen::created()
{
    MessageTextScreen::created();
    if (screens().table().popupsCloseOnAnyClick) {
        game().bus().on(CustomEvents::BUTTON_CLICKED, this, &PauseScreen::onButtonClick);
    }
    if (game().constants.gameMode == GameMode::MEMORY_MODE) {
        if (auto* map = graphic(MAP_BUTTON)) {
            map->setVisible(false);
        }
    }
}

void PauseScreen::onButtonClick()
{
    game().bus().post(CustomEvents::GAME_RESUMED);
}

void PauseScreen::destroy()
{
    // The click that closed the window was already on its way to `onButtonClick`, and still reaches it: that
    // click ends the pause. Later ones find no window.
    game().bus().off(CustomEvents::BUTTON_CLICKED, this, &PauseScreen::onButtonClick);
    MessageTextScreen::destroy();
}

}  // namespace games
