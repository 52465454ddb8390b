/*
 * Checks the editing of a field's text without any drawing. A test sets the text and a caret or
 * selection, sends typed text or keys, and then checks the text, the caret and the Edit result,
 * which tells a change, a mere move and no effect apart. Positions count code points, not bytes.
 * The length limit applies to typed text, while setText passes it by.
 */
#include "runtime/text/TextEditor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace runtime {
namespace {

TEST(TextEditor, TypesAtTheCaretOverTheSelection)
{
    TextEditor editor;
    editor.setText("Plyer");
    editor.setCaret(2);
    EXPECT_EQ(editor.type("a"), Edit::Changed);
    EXPECT_EQ(editor.text(), "Player");
    EXPECT_EQ(editor.caret(), 3);
    // A selection made backwards, from 6 to 0, covers the whole of "Player". Typing replaces it
    // and leaves the caret after the three new letters.
    editor.select(6, 0);
    EXPECT_EQ(editor.type("Ana"), Edit::Changed);
    EXPECT_EQ(editor.text(), "Ana");
    EXPECT_EQ(editor.caret(), 3);
    EXPECT_FALSE(editor.hasSelection());
}

TEST(TextEditor, KeysEditAndMoveByWholeCodePoints)
{
    // "Zoë 日本" is 6 code points in 10 bytes.
    const std::string start = "Zo\xC3\xAB \xE6\x97\xA5\xE6\x9C\xAC";
    struct Case {
        int caret;
        std::vector<Key> keys;
        std::string text;
        int caretAfter;
        Edit last;
    };
    // Each row gives the caret and the keys, then the expected text, caret and result of the last
    // key. With Right pressed twice from 5, the first press moves to 6 and the second finds the
    // end, so the result is Nothing.
    const Case cases[] = {
        {3, {Key::Backspace}, "Zo \xE6\x97\xA5\xE6\x9C\xAC", 2, Edit::Changed},
        {2, {Key::Delete}, "Zo \xE6\x97\xA5\xE6\x9C\xAC", 2, Edit::Changed},
        {6, {Key::Backspace, Key::Backspace}, "Zo\xC3\xAB ", 4, Edit::Changed},
        {0, {Key::Backspace}, start, 0, Edit::Nothing},
        {6, {Key::Delete}, start, 6, Edit::Nothing},
        {3, {Key::Left, Key::Left}, start, 1, Edit::Moved},
        {5, {Key::Right, Key::Right}, start, 6, Edit::Nothing},
        {4, {Key::Home}, start, 0, Edit::Moved},
        {1, {Key::End}, start, 6, Edit::Moved},
        {3, {Key::Enter}, start, 3, Edit::Nothing},  // a single-line field
        {3, {Key::Up}, start, 3, Edit::Nothing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caret);
        TextEditor editor;
        editor.setText(start);
        editor.setCaret(c.caret);
        Edit last = Edit::Nothing;
        for (const Key key : c.keys) {
            last = editor.press(key);
        }
        EXPECT_EQ(editor.text(), c.text);
        EXPECT_EQ(editor.caret(), c.caretAfter);
        EXPECT_EQ(last, c.last);
    }
}

TEST(TextEditor, DeletingOrMovingWithASelectionActsOnItsEnds)
{
    TextEditor editor;
    editor.setText("lantern");
    editor.select(1, 4);
    EXPECT_EQ(editor.press(Key::Left), Edit::Moved);
    EXPECT_EQ(editor.caret(), 1);
    // The same range made from the other side: Right goes to the higher end, 4, although the
    // selection was drawn towards 1.
    editor.select(4, 1);
    EXPECT_EQ(editor.press(Key::Right), Edit::Moved);
    EXPECT_EQ(editor.caret(), 4);
    editor.select(1, 4);
    EXPECT_EQ(editor.press(Key::Delete), Edit::Changed);
    // Code points 1 to 3, "ant", are gone.
    EXPECT_EQ(editor.text(), "lern");
}

TEST(TextEditor, HomeAndEndStayOnTheLineOfAMultiLineField)
{
    TextEditor editor;
    editor.setMultiline(true);
    editor.setText("first\nsecond\nthird");
    // "first" and its break take positions 0 to 5, so 9 lies inside "second", whose line starts at
    // 6 and ends at 12, just before its own break.
    editor.setCaret(9);
    EXPECT_EQ(editor.press(Key::Home), Edit::Moved);
    EXPECT_EQ(editor.caret(), 6);
    EXPECT_EQ(editor.press(Key::End), Edit::Moved);
    EXPECT_EQ(editor.caret(), 12);
    EXPECT_EQ(editor.press(Key::Enter), Edit::Changed);
    EXPECT_EQ(editor.text(), "first\nsecond\n\nthird");
}

TEST(TextEditor, TypedTextLosesControlsAndKeepsBreaksOnlyWhenMultiLine)
{
    TextEditor single;
    EXPECT_EQ(single.type("a\tb\r\nc\x7F"), Edit::Changed);
    EXPECT_EQ(single.text(), "abc");
    // Nothing is left of the input after filtering, so it counts as no edit.
    EXPECT_EQ(single.type("\n\x01"), Edit::Nothing);

    TextEditor multi;
    multi.setMultiline(true);
    multi.type("a\r\nb\rc\nd");
    // A carriage return with a line feed becomes one break, and so does either of them alone.
    EXPECT_EQ(multi.text(), "a\nb\nc\nd");
}

TEST(TextEditor, TheLimitCutsTypedTextButNotTheProgramsText)
{
    TextEditor editor;
    editor.setMaxChars(5);
    editor.type("Gr\xC3\xA9ta Garbo");
    EXPECT_EQ(editor.text(), "Gr\xC3\xA9ta");  // five code points, the é whole
    EXPECT_EQ(editor.type("x"), Edit::Nothing);
    editor.select(0, 2);
    EXPECT_EQ(editor.type("Mmm"), Edit::Changed);  // the selection's room, and one more cut off
    EXPECT_EQ(editor.text(), "Mm\xC3\xA9ta");
    editor.setText("a much longer name");
    EXPECT_EQ(editor.text(), "a much longer name");
}

TEST(TextEditor, TheRestrictionFiltersTypedText)
{
    TextEditor editor;
    editor.setRestriction(CharacterRestriction("a-z0-9."));
    // Capitals turn into the small letters that the pattern allows, while the space and the
    // exclamation mark are dropped.
    EXPECT_EQ(editor.type("QAZ.kol 58!"), Edit::Changed);
    EXPECT_EQ(editor.text(), "qaz.kol58");
    EXPECT_EQ(editor.type("?!"), Edit::Nothing);
}

}  // namespace
}  // namespace runtime
