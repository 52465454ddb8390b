/*
 * Translates stored find-mode numbers into the enum, and the enum into words.
 */
#include "games/play/rules/FindMode.h"

namespace games {

std::optional<FindMode> findModeOf(int number)
{
    switch (number) {
    case 0:
        return FindMode::Images;
    case 1:
        return FindMode::Shapes;
    case 2:
        return FindMode::Words;
    case 3:
        return FindMode::Anagram;
    case 5:
        return FindMode::Negative;
    case 6:
        return FindMode::Memory;
    // The reserved 4 lands here with the out-of-range numbers, so this function never yields
    // Frenzy.
    default:
        return std::nullopt;
    }
}

std::string_view findModeName(FindMode mode)
{
    switch (mode) {
    case FindMode::Images:
        return "pictures";
    case FindMode::Shapes:
        return "silhouettes";
    case FindMode::Words:
        return "words";
    case FindMode::Anagram:
        return "anagrams";
    case FindMode::Frenzy:
        return "reserved";
    case FindMode::Negative:
        return "negatives";
    case FindMode::Memory:
        return "memory";
    }
    // Reached only by a value that is no enumerator; without a default in the switch, compilers
    // can warn when a new mode has no name.
    return "unknown";
}

}  // namespace games
