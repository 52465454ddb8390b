#pragma once
/// Everything in which one game differs from the others, as values: its names, tunables, progress record and
/// widgets. Each game's folder holds one; the shared code reads it and never asks which game it is.

#include <string_view>

#include "games/core/GameTunables.h"
#include "games/core/RecordLayout.h"
#include "games/core/WidgetStyle.h"

namespace games {

struct GameTable {
    /// The name of the game's local store.
    std::string_view saveName;
    /// The id the game gives the bridge.
    std::string_view gameId;
    GameTunables tunables;
    RecordLayout record;
    WidgetStyle widgets;
};

}  // namespace games
