#pragma once
/// Where the layouts of the memory boards and swap puzzles lie in a game's module: "Memory_1" (Fernhollow's
/// "MemoryOne") and "SwapPuzzle1" are in "layouts/minigames/", one file each.

#include <string>
#include <string_view>

#include "games/core/AssetList.h"
#include "games/core/Game.h"

namespace games {

/// The layout of the memory board or swap puzzle named `name`; one that cannot be read builds nothing, and so
/// cannot be played.
inline AssetList miniGameLayout(Game& game, std::string_view name)
{
    return game.layout("layouts/minigames/" + std::string(name) + ".xml");
}

}  // namespace games
