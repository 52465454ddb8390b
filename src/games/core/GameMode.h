#pragma once
/// The play modes a game offers: the story, the arcade map of hidden-object scenes (Ashgrove calls it casual), the
/// endless match-three, and Briarstone's numbers and memory modes.

#include <cstdint>

namespace games {

enum class GameMode : std::uint32_t {
    STORY = 0,
    ARCADE = 1,
    MATCH_THREE = 2,
    NUMBERS_MODE = 3,
    MEMORY_MODE = 4,
};

inline constexpr GameMode LAST_GAME_MODE = GameMode::MEMORY_MODE;

}  // namespace games
