/*
 * Checks how a symbol name turns into words and how words are scrambled. The scrambles run over
 * many seeds, so the rules must hold for whatever order the random source gives, not for one lucky
 * shuffle.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "games/play/rules/Anagram.h"
#include "games/play/rules/ItemWords.h"

namespace games {
namespace {

TEST(Words, ASymbolNameGivesTheWordsBeforeItsItemMarker)
{
    EXPECT_EQ(wordOfSymbol("rocking_horse_item_4"), "rocking horse");
    EXPECT_EQ(wordOfSymbol("owl_item_12"), "owl");
    EXPECT_EQ(wordOfSymbol("lantern"), "lantern");
    EXPECT_EQ(lowerCase("Teddy BEAR Ökonom"), "teddy bear ökonom");
}

TEST(Words, AScrambleKeepsFirstAndLastLettersOfEachWord)
{
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        runtime::Random random(seed);
        EXPECT_EQ(scramble("OWL", random), "owl");
        const std::string four = scramble("abcd", random);
        EXPECT_TRUE(four == "abcd" || four == "acbd") << four;
        const std::string two = scramble("Cup Saucer", random);
        ASSERT_EQ(two.size(), 10u) << two;
        // The result is lower case, and "cup" has a single inner letter, so its u cannot move;
        // only a, u, c and e of "saucer" can.
        EXPECT_EQ(two.substr(0, 5), "cup s");
        EXPECT_EQ(two.back(), 'r');
        std::string inner = two.substr(5, 4);
        std::sort(inner.begin(), inner.end());
        EXPECT_EQ(inner, "aceu");
    }
}

TEST(Words, AScrambleMovesLettersAndNeverTearsOneApart)
{
    int changed = 0;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        runtime::Random random(seed);
        const std::string word = scramble("hourglass", random);
        changed += word != "hourglass" ? 1 : 0;
        std::vector<std::string> letters = charactersOf(scramble("Crème", random));
        std::sort(letters.begin(), letters.end());
        // The accented letter is two bytes in UTF-8 and sorts last because its first byte is above
        // ASCII.
        EXPECT_EQ(letters, (std::vector<std::string>{"c", "e", "m", "r", "è"}));
    }
    EXPECT_GT(changed, 15);
}

}  // namespace
}  // namespace games
