/*
 * Runs a flight as two tweens on one object, the second created when the first completes. The plan
 * sits in a shared pointer because both completions read it after `fly` has returned. The flyer is
 * held weakly, so if it has gone by the end of the first leg, the flight stops there and neither
 * callback runs.
 */
#include "games/play/items/Flight.h"

#include <memory>

#include "games/core/Game.h"
#include "runtime/display/Container.h"

namespace games {

namespace {

/// A screen point in the space of `flyer`'s parent, from the parent's position and the zoom the game has set.
runtime::Point inRoom(Game& game, const runtime::DisplayObject& flyer, runtime::Point screen)
{
    const runtime::Container* room = flyer.parent();
    const double zoom = game.constants.CURRENT_ZOOM_SCALE;
    const runtime::Point at = room ? runtime::Point{room->x(), room->y()} : runtime::Point{};
    // With the room at x -200 and a zoom of 2, screen x 512 becomes (512 + 200) / 2 = 356.
    return {(screen.x - at.x) / zoom, (screen.y - at.y) / zoom};
}

}  // namespace

void fly(Game& game, runtime::DisplayObject& flyer, FlightPlan plan)
{
    if (runtime::Container* room = flyer.parent()) {
        // The last child is drawn over its siblings, so the flyer passes in front of the room's
        // other contents.
        room->setChildIndex(flyer, room->numChildren() - 1);
    }
    runtime::Weak<runtime::DisplayObject> held = flyer.ref();
    auto shared = std::make_shared<FlightPlan>(std::move(plan));
    const runtime::Point top = inRoom(game, flyer, FLIGHT_TOP);
    runtime::TweenOptions first;
    first.onComplete = [&game, held, shared] {
        auto item = held.lock();
        if (!item) {
            return;
        }
        // Converted afresh, since the room may have moved or zoomed during the first leg; without
        // a target the flyer stays at the top point.
        const runtime::Point end = inRoom(game, *item, shared->target ? shared->target() : FLIGHT_TOP);
        if (shared->onSecondLeg) {
            shared->onSecondLeg();
        }
        runtime::TweenOptions second;
        second.delay = FLIGHT_PAUSE_SECONDS;
        second.ease = runtime::Ease::quintInOut;
        second.onComplete = [shared] {
            if (shared->onArrived) {
                shared->onArrived();
            }
        };
        game.tweens().to(*item, FLIGHT_LEG_SECONDS, {.x = end.x, .y = end.y}, std::move(second));
    };
    game.tweens().to(flyer, FLIGHT_LEG_SECONDS, {.x = top.x, .y = top.y, .scale = FLIGHT_SCALE}, std::move(first));
}

}  // namespace games
