#pragma once
/// The hidden-object round's panel serving a memory board: the game's own panel (three slots, or a row of places
/// of which three show) in picture mode, filled with the board's targets. Its slot scores count as a round's do;
/// its countdown, where the road gives one, is the board's. Its skip goes to the board, and its menu buttons lead
/// where the road says, as in a round.

#include "games/minigames/MemoryPanel.h"
#include "games/play/RoundRoad.h"

namespace games {

class Game;
struct RoundTable;

/// Makes the panels of `game`'s memory boards; `table` must outlive them.
MemoryPanelMaker roundPanels(Game& game, const RoundTable& table, const RoundRoad& road);

}  // namespace games
