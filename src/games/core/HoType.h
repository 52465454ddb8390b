#pragma once
/// The find modes of a hidden-object level. The numbers are the indexes of a scene record's per-mode lists and the
/// values that layouts carry in a button's `hoType`.

#include <cstddef>
#include <cstdint>

namespace games {

enum class HoType : std::uint32_t {
    IMAGES = 0,
    SHAPES = 1,
    WORDS = 2,
    ANAGRAM = 3,
    FRENZY = 4,
    NEGATIVE = 5,
    MEMORY = 6,
};

/// How many find modes there are.
inline constexpr std::size_t HO_TYPE_COUNT = 7;

inline constexpr std::size_t indexOf(HoType mode)
{
    return static_cast<std::size_t>(mode);
}

}  // namespace games
