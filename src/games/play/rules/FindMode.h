#pragma once
/// The ways a round shows what is to be found: by picture, silhouette, word, scrambled word, negative picture,
/// or from memory. The numbers are those that progress records and story tables store.

#include <optional>
#include <string_view>

namespace games {

enum class FindMode {
    Images = 0,
    Shapes = 1,
    Words = 2,
    Anagram = 3,
    /// Reserved: records keep a slot for it, but nothing selects it and it has no behaviour.
    Frenzy = 4,
    Negative = 5,
    Memory = 6,
};

/// How many find-mode numbers there are, so the length of a per-mode list in a record.
inline constexpr int FIND_MODE_COUNT = 7;

/// The find mode of a stored number; none for numbers out of range and for the reserved one.
std::optional<FindMode> findModeOf(int number);

/// Whether the panel shows the find list as words (plain or scrambled) rather than pictures.
constexpr bool showsWords(FindMode mode)
{
    return mode == FindMode::Words || mode == FindMode::Anagram;
}

std::string_view findModeName(FindMode mode);

}  // namespace games
