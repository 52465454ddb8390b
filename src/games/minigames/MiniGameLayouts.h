#pragma once
/// Where the layouts of the swap puzzles lie in a game's module: "SwapPuzzle1" is "layouts/minigames/SwapPuzzle1.xml".
/// (Memory boards are made from their rooms: `memoryBoard`.)

#include <string>
#include <string_view>

#include "games/core/AssetList.h"
#include "games/core/Game.h"

namespace games {

/// The layout of the swap puzzle named `name`; one that cannot be read builds nothing, and so cannot be played.
inline AssetList miniGameLayout(Game& game, std::string_view name)
{
    return game.layout("layouts/minigames/" + std::string(name) + ".xml");
}

}  // namespace games
