#pragma once
/// Reads a goal-board scene file ("Json/Scenes.txt", "Json/2048Scenes.txt") from the game's module, under
/// "assets/". A file that is missing or refused is told in the game's log; the caller then leads back to the menu.

#include <optional>
#include <string_view>

#include "games/minigames/rules/SceneFile.h"

namespace games {

class Game;

std::optional<SceneFile> readSceneFile(Game& game, std::string_view name);

}  // namespace games
