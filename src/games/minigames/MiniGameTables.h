#pragma once
/// The mini-game tables of the three games.

#include "games/minigames/MiniGameTable.h"

namespace games {

const MiniGameTable& ashgroveMiniGames();
const MiniGameTable& fernhollowMiniGames();
const MiniGameTable& briarstoneMiniGames();

}  // namespace games
