#include "runtime/text/CharacterRestriction.h"

#include <gtest/gtest.h>

#include <string>

#include "runtime/text/Utf8.h"

namespace runtime {
namespace {

/// The characters of `sample` that the pattern lets through, each as it would be typed.
std::string typed(std::string_view pattern, std::string_view sample)
{
    const CharacterRestriction restriction(pattern);
    std::string result;
    for (const char32_t character : utf8Decode(sample)) {
        if (const auto admitted = restriction.admit(character)) {
            result += utf8Encode(*admitted);
        }
    }
    return result;
}

TEST(CharacterRestriction, AllowsForbidsAndEscapesAsItsPatternSays)
{
    struct Case {
        const char* pattern;
        const char* sample;
        const char* expected;
    };
    const Case cases[] = {
        {"0-9", "a1b2-3", "123"},
        {"A-Za-z0-9 ", "Hi there, 42!", "Hi there 42"},
        {"^0-9", "a1b2", "ab"},                                          // a leading caret allows everything else
        {"a-z^x", "xylophone", "ylophone"},                              // a later caret forbids from the allowed range
        {"a-z^a-m^c", "abcnop", "cnop"},                                 // and a second one allows again
        {"\\-\\^\\\\", "a-^\\b", "-^\\"},                                // escaped dash, caret and backslash
        {"0-9-", "1-2", "1-2"},                                          // a dash at the end is itself
        {"z-a", "m", "m"},                                               // a range written backwards
        {"\xC3\xA0-\xC3\xBF", "\xC3\xA9t\xC3\xA9", "\xC3\xA9\xC3\xA9"},  // ranges of any code points
        {"", "anything", ""},
    };
    for (const auto& [pattern, sample, expected] : cases) {
        SCOPED_TRACE(pattern);
        EXPECT_EQ(typed(pattern, sample), expected);
    }
}

TEST(CharacterRestriction, TypesTheAllowedLetterCaseInstead)
{
    EXPECT_EQ(typed("A-Z", "qaz.Kol"), "QAZKOL");
    EXPECT_EQ(typed("a-z.0-9", "QAZ.kol58"), "qaz.kol58");
    EXPECT_EQ(typed("A-Za-z", "Ab"), "Ab");  // both cases allowed: nothing changes
}

}  // namespace
}  // namespace runtime
