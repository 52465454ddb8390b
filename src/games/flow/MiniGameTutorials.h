#pragma once
/// The tutorial pages that mini-games open over themselves, made from the load's screens: the page whose layout
/// bears the name asked for, or none where the game's module has no such layout or the load has no screens.

#include "games/minigames/MiniGameSetup.h"

namespace games {

class ScreenSet;

TutorialMaker miniGameTutorials(ScreenSet* screens);

}  // namespace games
