#include "runtime/text/TextLayout.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "runtime/text/TextFixtures.h"

namespace runtime {
namespace {

using testing::shippedFonts;

constexpr const char* LONG_TEXT =
    "Search the old manor for the lost silver locket, the key to the attic and the letters of the late countess.";

TextFormat format(double size = 24, TextAlign align = TextAlign::Left)
{
    TextFormat result;
    result.font = "BelweLtBt";
    result.size = size;
    result.align = align;
    return result;
}

TEST(TextLayout, MeasuresInStageUnitsThatGrowWithTheSize)
{
    const TextLayout small(shippedFonts(), "Lantern", format(20));
    const TextLayout large(shippedFonts(), "Lantern", format(40));
    EXPECT_GT(small.extent().width, 20);
    EXPECT_NEAR(large.extent().width, 2 * small.extent().width, 0.5);
    EXPECT_NEAR(large.extent().height, 2 * small.extent().height, 0.5);
    EXPECT_EQ(small.lineCount(), 1);
    EXPECT_NEAR(small.line(0).ascent + small.line(0).descent, small.line(0).height, 1e-6);
}

TEST(TextLayout, ASizeBeyondTheFontsReachIsLaidOutAtTheLargestSize)
{
    // The font engine refuses sizes of 65536 pixels and more; a text asked for at such a size, or at one that is
    // not a number, is laid out as at the largest size the library gives or as at none.
    const TextLayout largest(shippedFonts(), "Lantern", format(FontLibrary::LARGEST_SIZE));
    ASSERT_GT(largest.extent().width, FontLibrary::LARGEST_SIZE);
    for (const double size : {70000.0, 1e12, std::numeric_limits<double>::infinity()}) {
        const TextLayout huge(shippedFonts(), "Lantern", format(size));
        EXPECT_DOUBLE_EQ(huge.extent().width, largest.extent().width) << size;
        EXPECT_DOUBLE_EQ(huge.extent().height, largest.extent().height) << size;
    }
    const TextLayout none(shippedFonts(), "Lantern", format(0));
    const TextLayout notANumber(shippedFonts(), "Lantern", format(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_DOUBLE_EQ(notANumber.extent().width, none.extent().width);
}

TEST(TextLayout, AnEmptyTextHasOneLineOfItsFormatsHeight)
{
    const TextLayout empty(shippedFonts(), "", format(30));
    const TextLayout one(shippedFonts(), "x", format(30));
    EXPECT_EQ(empty.lineCount(), 1);
    EXPECT_EQ(empty.extent().width, 0);
    EXPECT_DOUBLE_EQ(empty.extent().height, one.extent().height);
}

TEST(TextLayout, WithoutAnyFontATextTakesNoRoom)
{
    // With no font at all the font engine makes metrics up: an italic line comes out over a million units tall,
    // and a text laid out so would stand over the whole stage and take every tap meant for what lies beneath.
    testing::PartialFontFolder folder{};
    const auto fonts = folder.open();
    for (const double size : {12.0, 24.0, 40.0}) {
        for (const bool italic : {false, true}) {
            TextFormat look = format(size);
            look.italic = italic;
            const TextLayout layout(fonts, "Lantern\nkey", look);
            EXPECT_EQ(layout.extent(), Rect{}) << size;
            ASSERT_EQ(layout.lineCount(), 2);
            EXPECT_EQ(layout.line(1).begin, 8);
            EXPECT_EQ(layout.line(1).end, 11);
            for (const LineMetrics& line : layout.lines()) {
                EXPECT_EQ(line.height, 0) << size;
                EXPECT_EQ(line.width, 0) << size;
            }
            EXPECT_EQ(layout.caretRect(3), Rect{}) << size;
        }
    }
}

TEST(TextLayout, WrapsAtTheWidthAndKeepsEveryCharacterOnExactlyOneLine)
{
    const TextLayout layout(shippedFonts(), LONG_TEXT, format(), {}, 300.0);
    ASSERT_GT(layout.lineCount(), 2);
    EXPECT_LE(layout.extent().width, 300);
    int next = 0;
    for (const auto& line : layout.lines()) {
        EXPECT_EQ(line.begin, next);
        EXPECT_LE(line.width, 300);
        EXPECT_GE(line.y, layout.extent().y);
        next = line.end;
    }
    EXPECT_EQ(next, static_cast<int>(std::string(LONG_TEXT).size()));
    // Words stay whole: every line but the last ends after a space.
    const std::string text = LONG_TEXT;
    for (int i = 0; i + 1 < layout.lineCount(); ++i) {
        EXPECT_EQ(text[static_cast<std::size_t>(layout.line(i).end - 1)], ' ');
    }
}

TEST(TextLayout, BreaksLinesAtLineBreaksWithoutAWidth)
{
    const TextLayout layout(shippedFonts(), "Level 12\nScore", format());
    ASSERT_EQ(layout.lineCount(), 2);
    EXPECT_EQ(layout.line(0).begin, 0);
    EXPECT_EQ(layout.line(0).end, 9);  // the break belongs to the line it ends
    EXPECT_EQ(layout.line(1).begin, 9);
    EXPECT_EQ(layout.line(1).end, 14);
    EXPECT_GT(layout.line(1).y, layout.line(0).y);
}

TEST(TextLayout, AlignsEachLineAgainstTheWidestOrTheWrapWidth)
{
    struct Case {
        TextAlign align;
        double share;  // of the free space left of the short line
    };
    for (const auto& [align, share] :
         {Case{TextAlign::Left, 0}, Case{TextAlign::Center, 0.5}, Case{TextAlign::Right, 1}}) {
        SCOPED_TRACE(share);
        const TextLayout free(shippedFonts(), "a much wider line\nnarrow", format(24, align));
        const double room = free.line(0).width - free.line(1).width;
        EXPECT_NEAR(free.line(1).x - free.line(0).x, share * room, 0.01);

        const TextLayout wrapped(shippedFonts(), "narrow", format(24, align), {}, 400.0);
        EXPECT_NEAR(wrapped.line(0).x, share * (400 - wrapped.line(0).width), 0.01);
    }
}

TEST(TextLayout, LetterSpacingAndLeadingAddTheirUnits)
{
    TextFormat spaced = format();
    spaced.letterSpacing = 3;
    const TextLayout plain(shippedFonts(), "GLIMMER", format());
    const TextLayout wide(shippedFonts(), "GLIMMER", spaced);
    const double added = wide.extent().width - plain.extent().width;
    EXPECT_GE(added, 6 * 3 - 0.01);
    EXPECT_LE(added, 7 * 3 + 0.01);

    TextFormat led = format();
    led.leading = 5;
    const TextLayout tight(shippedFonts(), "one\ntwo\nthree", format());
    const TextLayout loose(shippedFonts(), "one\ntwo\nthree", led);
    EXPECT_NEAR(loose.extent().height - tight.extent().height, 2 * 5, 0.01);
    EXPECT_NEAR(loose.line(1).y - loose.line(0).y, tight.line(1).y - tight.line(0).y + 5, 0.01);
}

TEST(TextLayout, RangedFormatsChangeOnlyTheirCharacters)
{
    TextStyle larger;
    larger.size = 48;
    const TextLayout plain(shippedFonts(), "Score 120", format());
    const TextLayout ranged(shippedFonts(), "Score 120", format(), {FormatSpan{6, 9, larger}});
    EXPECT_GT(ranged.extent().height, plain.extent().height);
    // The caret before the enlarged digits stands where it did; only what follows moves.
    EXPECT_NEAR(ranged.caretRect(6).x, plain.caretRect(6).x, 0.01);
    EXPECT_GT(ranged.caretRect(9).x, plain.caretRect(9).x + 10);

    // A span past the end is cut to the text; an empty one changes nothing.
    const TextLayout clipped(shippedFonts(), "Score 120", format(),
                             {FormatSpan{6, 99, larger}, FormatSpan{3, 3, larger}});
    EXPECT_DOUBLE_EQ(clipped.extent().width, ranged.extent().width);
}

TEST(TextLayout, CountsCodePointsAndRepairsInvalidText)
{
    const std::string text = "Caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC";  // "Café 日本": 7 code points in 11 bytes
    const TextLayout layout(shippedFonts(), text, format());
    EXPECT_EQ(layout.line(0).end, 7);
    EXPECT_GT(layout.caretRect(4).x, layout.caretRect(3).x);

    const TextLayout broken(shippedFonts(), std::string("ok\xFF\xC3", 4), format());
    EXPECT_EQ(broken.text(), "ok\xEF\xBF\xBD\xEF\xBF\xBD");  // each bad byte a replacement character
}

TEST(TextLayout, DrawsCharactersItsFaceLacksWithAnotherShippedFace)
{
    // Vollkorn has no Hebrew; Liberation Serif, also in the package, has.
    const TextLayout layout(shippedFonts(), "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D Shalom", format());
    EXPECT_EQ(pango_layout_get_unknown_glyphs_count(layout.pangoLayout()), 0);
}

TEST(TextLayout, FindsTheCaretPositionNearestAPoint)
{
    const TextLayout layout(shippedFonts(), "Lantern\nkey", format());
    for (int index = 0; index <= 11; ++index) {
        SCOPED_TRACE(index);
        const Rect caret = layout.caretRect(index);
        EXPECT_EQ(layout.indexAt({caret.x + 0.5, caret.y + caret.height / 2}), index);
    }
    EXPECT_EQ(layout.indexAt({-50, -50}), 0);
    EXPECT_EQ(layout.indexAt({500, 2}), 7);     // right of the first line: its end, before the break
    EXPECT_EQ(layout.indexAt({500, 500}), 11);  // below everything: the end
}

}  // namespace
}  // namespace runtime
