/*
 * Parses a pattern once into an ordered list of code point ranges, each marked as allowing or
 * forbidding, and answers later queries by scanning that list. An empty pattern leaves no items
 * and allows nothing.
 */
#include "runtime/text/CharacterRestriction.h"

#include <algorithm>
#include <string>

#include <glib.h>

#include "runtime/text/Utf8.h"

namespace runtime {

namespace {
constexpr char32_t ESCAPE = U'\\';
constexpr char32_t NEGATE = U'^';
constexpr char32_t RANGE = U'-';
}  // namespace

CharacterRestriction::CharacterRestriction(std::string_view pattern)
{
    const std::u32string characters = utf8Decode(utf8Repaired(pattern));
    allowByDefault_ = !characters.empty() && characters.front() == NEGATE;
    bool allowing = true;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        char32_t first = characters[i];
        // A caret adds no item but flips the mode: "^0-9" allows by default and stores one
        // forbidding range, 0 to 9.
        if (first == NEGATE) {
            allowing = !allowing;
            continue;
        }
        if (first == ESCAPE && i + 1 < characters.size()) {
            first = characters[++i];
        }
        char32_t last = first;
        // "a-z" is a range; a dash at the very end is itself.
        if (i + 2 < characters.size() && characters[i + 1] == RANGE) {
            i += 2;
            if (characters[i] == ESCAPE && i + 1 < characters.size()) {
                ++i;
            }
            last = characters[i];
        }
        // Ordering the ends makes "z-a" equal to "a-z"; a single character is a range with equal
        // ends.
        items_.push_back({std::min(first, last), std::max(first, last), allowing});
    }
}

bool CharacterRestriction::allows(char32_t character) const
{
    bool allowed = allowByDefault_;
    // The scan cannot stop at the first match: in "a-z^m" the second item overrides the first for
    // "m".
    for (const auto& item : items_) {
        if (character >= item.first && character <= item.last) {
            allowed = item.allow;
        }
    }
    return allowed;
}

std::optional<char32_t> CharacterRestriction::admit(char32_t character) const
{
    if (allows(character)) {
        return character;
    }
    const auto unicode = static_cast<gunichar>(character);
    for (const gunichar other : {g_unichar_toupper(unicode), g_unichar_tolower(unicode)}) {
        // A character without another case maps to itself and is skipped, having been refused
        // already.
        if (other != unicode && allows(static_cast<char32_t>(other))) {
            return static_cast<char32_t>(other);
        }
    }
    return std::nullopt;
}

}  // namespace runtime
