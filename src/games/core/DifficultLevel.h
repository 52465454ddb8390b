#pragma once
/// The difficulty of the arcade map. Expert opens once the map was finished at casual or normal.

#include <cstdint>

namespace games {

enum class DifficultLevel : std::uint32_t {
    CASUAL = 0,
    NORMAL = 1,
    EXPERT = 2,
};

inline constexpr DifficultLevel HARDEST_LEVEL = DifficultLevel::EXPERT;

}  // namespace games
