/*
 * Builds one screen set on first use and answers later requests from it; controllers reach that
 * same set through their flow, which must run on these screens.
 */
#include "games/fernhollow/FernhollowScreens.h"

#include <stdexcept>

#include "games/core/Game.h"
#include "games/screens/ChoiceScreens.h"
#include "games/screens/ScreenTables.h"

namespace games::fernhollow {

FernhollowScreens::FernhollowScreens() = default;

FernhollowScreens::~FernhollowScreens() = default;

ScreenSet& FernhollowScreens::set(Game& game)
{
    if (!set_) {
        // `game` counts only here: later calls return the existing set whatever game they pass.
        set_ = std::make_unique<ScreenSet>(game, fernhollowScreens());
    }
    return *set_;
}

runtime::Ref<BaseScene> FernhollowScreens::modeChoice(Game& game)
{
    auto screen = set(game).modeChoice();
    // Another type of screen, or null, passes through with its buttons untouched.
    if (auto* modes = dynamic_cast<GameModeScreen*>(screen.get())) {
        modes->setUpButtons(game.constants.enableArcadeMode, game.constants.enableMatchThreeMode);
    }
    return screen;
}

ScreenSet& screensOf(Flow& flow)
{
    auto* screens = dynamic_cast<FernhollowScreens*>(&flow.screens());
    if (!screens) {
        throw std::logic_error("Fernhollow's controllers run only on Fernhollow's screens");
    }
    return screens->set(flow.game());
}

}  // namespace games::fernhollow
