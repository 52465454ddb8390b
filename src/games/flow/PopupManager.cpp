/*
 * Sorts each button click on the game's bus by its name and by the window holding the button: it
 * may first post that the pause is over, and may then destroy that window.
 */
#include "games/flow/PopupManager.h"

#include "games/core/BaseScene.h"
#include "games/core/Button.h"
#include "games/flow/Flow.h"

namespace games {
namespace {

namespace Names {
constexpr std::string_view RESUME = "windowOnResume";
constexpr std::string_view MENU = "onMenu";
constexpr std::string_view LEVEL_MENU = "onLevelMenu";
}  // namespace Names

}  // namespace

PopupManager::PopupManager(Flow& flow) : flow_(flow)
{
    flow_.game().bus().on(CustomEvents::BUTTON_CLICKED, this, &PopupManager::btnClick);
}

PopupManager::~PopupManager()
{
    flow_.game().bus().offAll(this);
}

void PopupManager::btnClick(ButtonEvent& event)
{
    const ButtonClick& click = event.data;
    // The click holds its control weakly. If the button is gone there is no window, and only the
    // resume name still has an effect.
    const auto control = click.control.lock();
    auto* window = control ? dynamic_cast<BaseScene*>(control->parent()) : nullptr;
    const bool onPauseScreen = window && window->kind() == ScreenKind::PAUSE_SCREEN;
    if (click.name == Names::RESUME ||
        (onPauseScreen && (click.name == Names::MENU || click.name == Names::LEVEL_MENU))) {
        flow_.game().bus().post(CustomEvents::GAME_RESUMED);
    }
    const auto* button = dynamic_cast<const Button*>(control.get());
    // A window of kind SCREEN stays even when its button asks for destruction.
    if (button && button->windowToDestroy && window && window->kind() != ScreenKind::SCREEN) {
        window->destroy();
    }
}

}  // namespace games
