/*
 * Checks how an editable text field reacts to typing, keys, the pointer and the focus. The first
 * tests call a field directly and read back its text, caret and format spans. The later ones put
 * fields on a stage and hand raw pointer, key and text input to the stage, which passes keys and
 * text to the field that has the focus. In those tests a tap therefore comes before any typing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "runtime/display/Container.h"
#include "runtime/display/FakeWindow.h"
#include "runtime/display/Stage.h"
#include "runtime/input/FocusEvent.h"
#include "runtime/text/TextField.h"
#include "runtime/text/TextFixtures.h"

namespace runtime {
namespace {

using testing::shippedFonts;

// The type has to be set because a plain field refuses keys. The caret stands behind the given
// text afterwards, so typing appends to it.
Ref<TextField> inputField(std::string_view text = "")
{
    auto field = make<TextField>(shippedFonts());
    field->setType(TextFieldType::Input);
    field->setText(text);
    return field;
}

TEST(TextFieldInput, OnlyAnInputFieldTakesKeysAndTyping)
{
    const auto label = make<TextField>(shippedFonts());
    label->setText("Score");
    EXPECT_FALSE(label->typeText("s"));
    EXPECT_FALSE(label->pressKey(Key::Backspace));
    EXPECT_EQ(label->text(), "Score");

    const auto field = inputField("Player");
    // Backspace takes the "r" and leaves "Playe"; "rs!" then makes eight characters, with the
    // caret behind the last.
    EXPECT_TRUE(field->pressKey(Key::Backspace));
    EXPECT_TRUE(field->typeText("rs!"));
    EXPECT_EQ(field->text(), "Players!");
    EXPECT_EQ(field->caretIndex(), 8);
}

TEST(TextFieldInput, PostsABubblingChangeAfterEachEditButNotForMoves)
{
    const auto parent = make<Container>();
    const auto field = inputField("Ann");
    parent->addChild(field);
    std::vector<std::string> seen;
    // Listening on the parent shows that the event bubbles, and the cast holds because the field
    // is the parent's only child. The text is read inside the listener, so an event posted before
    // its edit took effect would record the old text.
    parent->listen(TextEvents::CHANGE, nullptr,
                   [&](Event& event) { seen.push_back(static_cast<TextField*>(event.target())->text()); });
    field->typeText("a");
    // Left and Home move only the caret, so they post nothing. Delete at index 0 then turns "Anna"
    // into "nna".
    field->pressKey(Key::Left);
    field->pressKey(Key::Home);
    field->pressKey(Key::Delete);
    field->pressKey(Key::Backspace);  // at the start: nothing to delete
    field->typeText("\x01");          // nothing typeable
    EXPECT_EQ(seen, (std::vector<std::string>{"Anna", "nna"}));
}

TEST(TextFieldInput, AChangeListenerMayLetTheFieldGo)
{
    auto parent = make<Container>();
    std::weak_ptr<TextField> watched;
    {
        const auto field = inputField();
        parent->addChild(field);
        watched = field;
        // Once this block ends, the parent holds the lasting reference to the field, so the
        // listener gives the field up while its own typeText is still running.
        field->listen(TextEvents::CHANGE, nullptr, [&] { parent->removeChildren(); });
    }
    // The temporary from lock() lives to the end of this statement and keeps the field alive until
    // typeText has returned. After that nothing may hold it, or the next check fails.
    watched.lock()->typeText("x");
    EXPECT_TRUE(watched.expired());
}

TEST(TextFieldInput, LimitsAndRestrictsWhatThePlayerTypes)
{
    const auto field = inputField();
    field->setMaxChars(9);
    field->setRestrict("a-z0-9.");
    // Capitals come in as lower case because the restriction lists only those. The nine characters
    // of "qaz.kol58" fill the limit, so nothing of " and more" gets in.
    field->typeText("QAZ.KOL58 and more");
    EXPECT_EQ(field->text(), "qaz.kol58");
    field->setText("Welcome Player, and more");  // the program is not limited
    EXPECT_EQ(field->text(), "Welcome Player, and more");
}

TEST(TextFieldInput, RangedFormatsStayOnTheirCharactersThroughEdits)
{
    struct Case {
        // Equal anchor and caret mean a bare caret; otherwise they enclose a selection, which
        // typing replaces and Backspace deletes.
        int anchor;
        int caret;
        const char* typed;  // or a backspace when null
        FormatSpan expected;
    };
    // The span lies over "cd" of "abcdef".
    const Case cases[] = {
        {0, 0, "X", {3, 5, {}}},                               // before it: it moves on
        {4, 4, "X", {2, 5, {}}},                               // at its end: the new text joins it
        {2, 2, "X", {3, 5, {}}},                               // at its start: the new text takes the format before it
        {3, 3, nullptr, {2, 3, {}}}, {3, 5, "Z", {2, 4, {}}},  // over its end
        {5, 6, nullptr, {2, 4, {}}},
    };
    TextStyle bold;
    bold.bold = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.anchor) + ".." + std::to_string(c.caret));
        const auto field = inputField("abcdef");
        field->setFormat(bold, 2, 4);
        field->setSelection(c.anchor, c.caret);
        if (c.typed) {
            field->typeText(c.typed);
        } else {
            field->pressKey(Key::Backspace);
        }
        // This has to be an assertion that stops the test, since the next lines index the first
        // span.
        ASSERT_EQ(field->formatSpans().size(), 1u);
        EXPECT_EQ(field->formatSpans()[0].begin, c.expected.begin);
        EXPECT_EQ(field->formatSpans()[0].end, c.expected.end);
    }
    const auto field = inputField("abcdef");
    field->setFormat(bold, 2, 4);
    // Replacing "bcde" leaves "aZf". "Z" follows the plain "a" and takes no bold, so the span has
    // to vanish rather than stay behind empty.
    field->setSelection(1, 5);
    field->typeText("Z");  // the span's characters all went
    EXPECT_TRUE(field->formatSpans().empty());
}

/// A stage that takes the player's input as a machine hands it in, at one stage unit to the window pixel.
class TextFieldOnStage : public ::testing::Test {
protected:
    // The box is in stage units, so taps can be aimed by the same numbers: {100, 100, 300, 30}
    // covers x from 100 to 400 and y from 100 to 130.
    Ref<TextField> addField(Rect box, std::string_view text)
    {
        auto field = inputField(text);
        TextFormat format;
        format.font = "_Gentium";
        format.size = 20;
        field->setDefaultFormat(format);
        field->setPosition(box.x, box.y);
        field->setBoxSize({box.width, box.height});
        stage->addChild(field);
        return field;
    }

    void tap(Point at)
    {
        pointer(PointerPhase::Press, at);
        pointer(PointerPhase::Release, at);
    }
    // The clock moves on by 100 before each pointer step, so a release is later than its press.
    // Keys and typed text reuse the last time.
    void pointer(PointerPhase phase, Point at) { stage->handleInput(PointerInput{phase, at.x, at.y}, nowMs += 100); }
    void key(Key key) { stage->handleInput(KeyInput{key, true, 0}, nowMs); }
    void type(std::string text) { stage->handleInput(TextInput{std::move(text)}, nowMs); }

    // The window has to be declared before the stage, which is built from it. Members are
    // destroyed in reverse order, so the fixture lets go of the stage first.
    testing::FakeWindow window;
    Ref<Stage> stage = make<Stage>(window);
    double nowMs = 0;
};

TEST_F(TextFieldOnStage, APressTakesTheFocusAndPlacesTheCaret)
{
    const auto field = addField({100, 100, 300, 30}, "Lantern");
    // This is the stage x at which the first line starts: the box's edge, the gutter, then the
    // line's own offset. Half the text width further on lies mid-word, and the checks accept any
    // index from 2 to 5 because the exact one depends on glyph widths.
    const double afterTheT = 100 + TextField::GUTTER + field->lineMetrics(0).x;
    tap({afterTheT + field->textWidth() * 0.5, 112});
    EXPECT_EQ(stage->focus(), field.get());
    EXPECT_TRUE(field->focused());
    EXPECT_GT(field->caretIndex(), 1);
    EXPECT_LT(field->caretIndex(), 6);

    tap({600, 400});  // anywhere else
    EXPECT_EQ(stage->focus(), nullptr);
    EXPECT_FALSE(field->focused());
}

TEST_F(TextFieldOnStage, TakesTheKeysAndTextThatTheFocusGets)
{
    const auto field = addField({100, 100, 300, 30}, "Ann");
    const auto other = addField({100, 200, 300, 30}, "Bob");
    tap({390, 112});  // right of the text: the caret at its end
    type("a");
    key(Key::Home);
    key(Key::Delete);
    EXPECT_EQ(field->text(), "nna");
    EXPECT_EQ(other->text(), "Bob");

    tap({390, 212});  // the other field takes the focus from this one, and keeps it
    EXPECT_FALSE(field->focused());
    EXPECT_TRUE(other->focused());
    type("!");
    EXPECT_EQ(other->text(), "Bob!");
    EXPECT_EQ(field->text(), "nna");
}

TEST_F(TextFieldOnStage, ADragSelectsAndTypingReplacesTheSelection)
{
    const auto field = addField({100, 100, 300, 30}, "Silver key");
    // The press lands one unit left of the text, which anchors the selection at 0. The move ends
    // right of the last glyph, at index 10, the length of "Silver key".
    pointer(PointerPhase::Press, {100 + TextField::GUTTER - 1, 112});
    pointer(PointerPhase::Move, {390, 112});
    pointer(PointerPhase::Release, {390, 112});
    EXPECT_EQ(field->selectionBegin(), 0);
    EXPECT_EQ(field->selectionEnd(), 10);
    type("Gold");
    EXPECT_EQ(field->text(), "Gold");
}

TEST_F(TextFieldOnStage, AFieldThatLeavesTheStageLosesTheFocus)
{
    const auto field = addField({100, 100, 300, 30}, "Ann");
    tap({390, 112});
    // The local reference keeps the field alive, so its state can still be read once it is off the
    // stage.
    stage->removeChild(*field);
    EXPECT_FALSE(field->focused());
    EXPECT_EQ(stage->focus(), nullptr);
    tap({600, 400});
    type("x");
    EXPECT_EQ(field->text(), "Ann");
}

TEST_F(TextFieldOnStage, ANameFieldShowsTheBareNameWhileEdited)
{
    // The shape of a player-name field: a greeting when idle, the bare name while edited, a default when empty.
    const auto field = addField({100, 100, 300, 30}, "Welcome Player");
    std::string name = "Player";
    bool phraseShown = false;
    field->listen(FocusEvents::FOCUS_IN, nullptr, [&] { field->setText(name); });
    field->listen(TextEvents::CHANGE, nullptr, [&] {
        std::string lowered = field->text();
        // The lambda takes an unsigned char because std::tolower is undefined for negative values,
        // which a plain char can hold.
        std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        phraseShown = lowered == "qaz";
    });
    field->listen(FocusEvents::FOCUS_OUT, nullptr, [&] {
        // The name is taken before setText overwrites the field, and an empty field falls back to
        // the default.
        name = field->text().empty() ? "Player" : field->text();
        field->setText("Welcome " + name);
    });

    // The press swaps the greeting for the name through the focus listener. The caret has to end
    // up behind the new, shorter text, or the six Backspaces below would not empty it.
    tap({390, 112});
    EXPECT_EQ(field->text(), "Player");
    for (int i = 0; i < 6; ++i) {
        key(Key::Backspace);
    }
    type("QaZ");
    EXPECT_TRUE(phraseShown);
    // This leaves "Qa", and the flag is worked out afresh on each change, so it drops again.
    key(Key::Backspace);
    EXPECT_FALSE(phraseShown);
    key(Key::Backspace);
    key(Key::Backspace);
    EXPECT_EQ(field->text(), "");
    tap({600, 400});
    EXPECT_EQ(field->text(), "Welcome Player");
}

}  // namespace
}  // namespace runtime
