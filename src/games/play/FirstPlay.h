#pragma once
/// What some rooms do the first times they are played: the tutorial pages over the room that opens the story,
/// until its first step has earned stars; the first-play tutorial above a room and its panel; and, in a room
/// played only later in the story, the end of the first play.

#include <vector>

#include "games/play/RoomCatalogue.h"
#include "games/play/RoundRoad.h"
#include "games/play/RoundTable.h"
#include "runtime/display/Container.h"

namespace games {

class Game;

/// Runs at the end of a room's construction; the pages go over the room's layout, and are handed back so that the
/// round can lift them over its panel once it shows one.
std::vector<runtime::Ref<runtime::DisplayObject>> firstPlayAtBuild(Game& game, const RoundTable& table,
                                                                   const RoomInfo& room, const RoundRoad& road,
                                                                   runtime::Container& scene);

/// Runs once the round has chosen its items and shown its panel; the tutorial goes above both.
void firstPlayOnStage(Game& game, const RoundTable& table, const RoomInfo& room, const RoundRoad& road,
                      runtime::Container& scene);

}  // namespace games
