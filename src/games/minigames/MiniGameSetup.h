#pragma once
/// What every mini-game is made with: the game it plays in (whose progress record keeps its stars), that game's
/// mini-game table, and where it opens the tutorial pages it shows over itself.

#include <functional>
#include <string_view>

#include "runtime/display/DisplayObject.h"

namespace games {

class Game;
struct MiniGameTable;

/// Makes the tutorial page of that name ("MathTutorial", "MemoCardTutorial", "PuzzleTutorial"), or null when the
/// game has none. The page holds the clock while it is open and leaves its parent when it closes.
using TutorialMaker = std::function<runtime::Ref<runtime::DisplayObject>(std::string_view name)>;

struct MiniGameSetup {
    Game& game;
    const MiniGameTable& table;
    TutorialMaker tutorials;
};

}  // namespace games
