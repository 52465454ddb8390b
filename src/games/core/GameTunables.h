#pragma once
/// The fixed values in which one game's core differs from another's. Each game's folder holds its own; `Constants`
/// takes them at each load.

#include <cstdint>
#include <string>

namespace games {

struct GameTunables {
    /// Scene records in the progress record: the story's levels, or the scenes of the arcade map.
    std::uint32_t SCENE_NUMBERS = 50;
    /// The last step of a story told step by step; a step number past it ends the story.
    std::uint32_t TOTAL_SCENES_STORE = 50;
    /// Countdown seconds of a hidden-object level until a controller sets others.
    std::int32_t GAME_TIME = 150;
    /// The label of the frenzy counter, shown as FRENZY_TEXT + " x " + the items left.
    std::string FRENZY_TEXT;
};

}  // namespace games
