/*
 * Sets up the three choosers on top of MessageTextScreen and fits their buttons to what may be
 * chosen. choiceOptions() turns the game's table into pop-up options for the first two; the
 * difficulty screen is plain in every game. Buttons that are not on offer get the off look and
 * lose the mouse together.
 */
#include "games/screens/ChoiceScreens.h"

#include "games/core/Game.h"
#include "games/screens/OffLook.h"
#include "games/screens/ScreenSet.h"

namespace games {
namespace {

PopupOptions choiceOptions(const ScreenSet& screens)
{
    return PopupOptions{.plain = !screens.table().choicesAreMessages};
}

}  // namespace

GameModeScreen::GameModeScreen(ScreenSet& screens) : MessageTextScreen(screens, LAYOUT, choiceOptions(screens)) {}

void GameModeScreen::created()
{
    MessageTextScreen::created();
    if (screens().table().choicesAreMessages) {
        game().host().reportGameState(GameState::LEVEL_SELECT);
    }
}

void GameModeScreen::setUpButtons(bool arcadeEnabled, bool matchThreeEnabled)
{
    // Both states are written on each call, so a later call can turn a mode back on; a button
    // missing from the layout is skipped.
    const std::pair<const char*, bool> modes[] = {{"ArcadeMode", arcadeEnabled}, {"MatchThreeMode", matchThreeEnabled}};
    for (const auto& [name, enabled] : modes) {
        if (auto* button = graphic(name)) {
            setOffLook(*button, !enabled);
            button->setMouseEnabled(enabled);
        }
    }
}

ContinueNewGameScreen::ContinueNewGameScreen(ScreenSet& screens)
    : MessageTextScreen(screens, LAYOUT, choiceOptions(screens))
{
}

DifficultLevelScreen::DifficultLevelScreen(ScreenSet& screens)
    : MessageTextScreen(screens, LAYOUT, PopupOptions{.plain = true})
{
}

void DifficultLevelScreen::created()
{
    MessageTextScreen::created();
    const Game& running = game();
    // The table decides which flag counts as completion: the one in the game's record or the one
    // in its constants.
    const bool expertOpen = screens().table().difficultyInRecord ? running.gameInfo.isFinishedCasualNormal
                                                                 : running.constants.isFinishedCasualNormal;
    if (auto* expert = graphic(EXPERT)) {
        setOffLook(*expert, !expertOpen);
        expert->setMouseEnabled(expertOpen);
    }
}

}  // namespace games
