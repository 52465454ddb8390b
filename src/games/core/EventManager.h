#pragma once
/// A game's bus: the one dispatcher through which widgets, screens, scenes and controllers talk by event word. One
/// is made at each load of the game and handed in with the `Game`, so two games in one process never hear each
/// other. Delivery follows the rules of every dispatcher: synchronous and nested, in subscription order, from a
/// snapshot taken when the post begins.

#include "runtime/events/Object.h"

namespace games {

class EventManager : public runtime::Object {};

}  // namespace games
