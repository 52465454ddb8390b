/*
 * Handles item words as UTF-8 bytes: lowers them, derives them from symbol names, and cuts them
 * into whole characters. Lowering rewrites bytes in place and never changes the length of the
 * text.
 */
#include "games/play/rules/ItemWords.h"

namespace games {

namespace {

constexpr unsigned char CONTINUATION_MASK = 0xC0;
constexpr unsigned char CONTINUATION = 0x80;
// The two-byte forms of U+00C0 to U+00DE: their lower case is 0x20 further on, in the same lead byte.
constexpr unsigned char LATIN1_LEAD = 0xC3;
constexpr unsigned char LATIN1_UPPER_FIRST = 0x80;
constexpr unsigned char LATIN1_UPPER_LAST = 0x9E;
constexpr unsigned char LATIN1_TIMES_SIGN = 0x97;
constexpr unsigned char CASE_STEP = 0x20;

// Bytes of the form 10xxxxxx carry on a character that an earlier byte began.
bool continues(unsigned char byte)
{
    return (byte & CONTINUATION_MASK) == CONTINUATION;
}

}  // namespace

std::string lowerCase(std::string_view text)
{
    std::string lowered(text);
    for (std::size_t i = 0; i < lowered.size(); ++i) {
        const auto byte = static_cast<unsigned char>(lowered[i]);
        if (byte >= 'A' && byte <= 'Z') {
            lowered[i] = static_cast<char>(byte + CASE_STEP);
        } else if (byte == LATIN1_LEAD && i + 1 < lowered.size()) {
            const auto next = static_cast<unsigned char>(lowered[i + 1]);
            // É is C3 89 and becomes C3 A9. The multiplication sign sits among the capitals, and
            // the same step would turn it into a division sign.
            if (next >= LATIN1_UPPER_FIRST && next <= LATIN1_UPPER_LAST && next != LATIN1_TIMES_SIGN) {
                lowered[i + 1] = static_cast<char>(next + CASE_STEP);
            }
            // The second byte belongs to the pair just handled, so the loop must not read it as a
            // lead byte.
            ++i;
        }
    }
    return lowered;
}

std::string wordOfSymbol(std::string_view symbol)
{
    constexpr std::string_view MARKER = "_item";
    // Without the marker find gives npos, and substr then takes the whole name.
    std::string word(symbol.substr(0, symbol.find(MARKER)));
    for (char& c : word) {
        if (c == '_') {
            c = ' ';
        }
    }
    return word;
}

std::vector<std::string> charactersOf(std::string_view text)
{
    std::vector<std::string> characters;
    for (std::size_t i = 0; i < text.size();) {
        // The first byte is taken whatever it is, so even malformed text moves the loop forward.
        std::size_t end = i + 1;
        while (end < text.size() && continues(static_cast<unsigned char>(text[end]))) {
            ++end;
        }
        characters.emplace_back(text.substr(i, end - i));
        i = end;
    }
    return characters;
}

}  // namespace games
