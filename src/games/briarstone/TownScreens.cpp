/*
 * Fetches the flow's screen set and turns a null into an exception, so controllers can keep a
 * plain reference.
 */
#include "games/briarstone/TownScreens.h"

#include <stdexcept>

#include "games/flow/Flow.h"

namespace games::briarstone {

ScreenSet& townScreens(Flow& flow)
{
    ScreenSet* screens = flow.screens().screenSet(flow.game());
    if (!screens) {
        throw std::logic_error("Briarstone's controllers run only over the town's screens");
    }
    return *screens;
}

}  // namespace games::briarstone
