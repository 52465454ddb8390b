/*
 * Makes one ScreenSet on first use and hands the same one to the flow and to the controllers.
 */
#include "games/briarstone/BriarstoneScreens.h"

#include <stdexcept>

#include "games/screens/ScreenTables.h"

namespace games::briarstone {

ScreenSet& BriarstoneScreens::set(Game& game)
{
    // Later calls ignore `game`: the set stays tied to the one given first.
    if (!set_) {
        set_.emplace(game, briarstoneScreens());
    }
    return *set_;
}

runtime::Ref<BaseScene> BriarstoneScreens::pointSummary(Game& game, int points)
{
    return set(game).pointSummary(points, game.constants.CURRENT_SCENE_NUM);
}

ScreenSet& screenSetOf(Flow& flow)
{
    // Screens of another class give null here, and the caller gets an exception instead of a
    // reference.
    auto* screens = dynamic_cast<BriarstoneScreens*>(&flow.screens());
    if (!screens) {
        throw std::logic_error("Briarstone's controllers run only over Briarstone's screens");
    }
    return screens->set(flow.game());
}

}  // namespace games::briarstone
