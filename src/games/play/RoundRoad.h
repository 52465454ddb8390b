#pragma once
/// What the controller that starts a round tells it about the road it is on: the difficulty the player chose,
/// the progress record in use, the scene being played, and how to go to the map or the menu from the panel.

#include <cstdint>
#include <functional>

#include "games/core/DifficultLevel.h"
#include "games/core/GameMode.h"
#include "games/play/rules/ItemChoice.h"

namespace games {

class GameInfo;
class ScreenSet;
struct RoundTable;

struct RoundRoad {
    DifficultLevel difficulty = DifficultLevel::CASUAL;
    /// The progress record in use: stars go into it and room tutorials read it. May be null.
    GameInfo* record = nullptr;
    /// The story step or arcade slot being played.
    std::uint32_t sceneNumber = 0;
    /// The screens of the load, from which the round's tips and tutorials are made; none shows without them.
    ScreenSet* screens = nullptr;
    /// What the panel's map and menu buttons ask for, in a game whose panel has them.
    std::function<void()> showMap;
    std::function<void()> startMenu;
};

inline RoundKind roundKindOf(GameMode mode)
{
    return mode == GameMode::STORY ? RoundKind::Story : RoundKind::Arcade;
}

/// Whether a round has a countdown: in the story where the game times its story, elsewhere above casual.
bool hasCountdown(const RoundTable& table, GameMode mode, DifficultLevel difficulty);

}  // namespace games
