/*
 * Turns button clicks into changes of the two sound flags in the game's constants, and keeps each
 * switch's picture in step with its flag. The pictures are set once when the graphics arrive and
 * again after each flip.
 */
#include "games/screens/Settings.h"

#include "games/core/Game.h"
#include "runtime/display/Clip.h"

namespace games {
namespace {

/// The controller that brings a fresh menu.
constexpr std::string_view MENU_CONTROLLER = "GuiController";

}  // namespace

void Settings::graphicsAdded()
{
    LayoutScreen::graphicsAdded();
    showSwitch(MUSIC, game().constants.IS_SOUND);
    showSwitch(EFFECTS, game().constants.IS_SFX);
}

void Settings::showSwitch(std::string_view name, bool on)
{
    // Without a clip of that name nothing is drawn, yet the flag flipped in `btnClick` still
    // holds.
    if (auto* clip = graphicAs<runtime::Clip>(name)) {
        clip->gotoAndStop(on ? ON : OFF);
    }
}

void Settings::btnClick(const ButtonClick& click)
{
    Constants& constants = game().constants;
    if (click.name == MUSIC) {
        // The flag flips first, so the lines below act on the new state: from on to off, the music
        // stops and frame 2 shows.
        constants.IS_SOUND = !constants.IS_SOUND;
        if (constants.IS_SOUND) {
            game().sounds().playMusic();
        } else {
            game().sounds().stopMusic();
        }
        showSwitch(MUSIC, constants.IS_SOUND);
    } else if (click.name == EFFECTS) {
        constants.IS_SFX = !constants.IS_SFX;
        showSwitch(EFFECTS, constants.IS_SFX);
    } else if (click.name == BACK) {
        // The game is fetched before `destroy()`, so the post that follows does not have to reach
        // it through a destroyed screen.
        Game& running = game();
        destroy();
        postData(running.bus(), CustomEvents::CHANGE_CONTROLLER, std::string(MENU_CONTROLLER));
    }
}

}  // namespace games
