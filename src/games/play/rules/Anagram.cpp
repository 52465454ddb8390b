/*
 * Lowercases a text and shuffles the inside of each blank-separated word, working on the
 * characters charactersOf cuts so that a multi-byte letter moves as one.
 */
#include "games/play/rules/Anagram.h"

#include <vector>

#include "games/play/rules/ItemWords.h"

namespace games {

namespace {

// Inner letters are drawn without replacement, so each is used exactly once; chance may still
// rebuild the word it began with.
std::string scrambleWord(std::string_view word, runtime::Random& random)
{
    std::vector<std::string> letters = charactersOf(lowerCase(word));
    // A single letter is both front and back and would come out twice below.
    if (letters.size() < 2) {
        return letters.empty() ? std::string() : letters.front();
    }
    std::string out = letters.front();
    std::vector<std::string> inner(letters.begin() + 1, letters.end() - 1);
    while (!inner.empty()) {
        const int pick = random.between(0, static_cast<int>(inner.size()) - 1);
        out += inner[static_cast<std::size_t>(pick)];
        inner.erase(inner.begin() + pick);
    }
    return out + letters.back();
}

}  // namespace

std::string scramble(std::string_view text, runtime::Random& random)
{
    std::string out;
    std::size_t start = 0;
    while (true) {
        const std::size_t blank = text.find(' ', start);
        if (start > 0) {
            out += ' ';
        }
        // For the last word blank is npos, and substr cuts the overlong length at the end of the
        // text.
        out += scrambleWord(text.substr(start, blank - start), random);
        if (blank == std::string_view::npos) {
            return out;
        }
        start = blank + 1;
    }
}

}  // namespace games
