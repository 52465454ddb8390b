#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/display/Container.h"
#include "runtime/text/TextField.h"
#include "runtime/text/TextFixtures.h"

namespace runtime {
namespace {

using testing::shippedFonts;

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
    parent->listen(TextEvents::CHANGE, nullptr,
                   [&](Event& event) { seen.push_back(static_cast<TextField*>(event.target())->text()); });
    field->typeText("a");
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
        field->listen(TextEvents::CHANGE, nullptr, [&] { parent->removeChildren(); });
    }
    watched.lock()->typeText("x");
    EXPECT_TRUE(watched.expired());
}

TEST(TextFieldInput, LimitsAndRestrictsWhatThePlayerTypes)
{
    const auto field = inputField();
    field->setMaxChars(9);
    field->setRestrict("a-z0-9.");
    field->typeText("QAZ.KOL58 and more");
    EXPECT_EQ(field->text(), "qaz.kol58");
    field->setText("Welcome Player, and more");  // the program is not limited
    EXPECT_EQ(field->text(), "Welcome Player, and more");
}

TEST(TextFieldInput, FocusComesAndGoesThroughItsEvents)
{
    const auto field = inputField("Player");
    EXPECT_FALSE(field->focused());
    field->post(TextEvents::FOCUS_IN);
    EXPECT_TRUE(field->focused());
    field->post(TextEvents::FOCUS_OUT);
    EXPECT_FALSE(field->focused());
}

TEST(TextFieldInput, RangedFormatsStayOnTheirCharactersThroughEdits)
{
    struct Case {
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
        ASSERT_EQ(field->formatSpans().size(), 1u);
        EXPECT_EQ(field->formatSpans()[0].begin, c.expected.begin);
        EXPECT_EQ(field->formatSpans()[0].end, c.expected.end);
    }
    const auto field = inputField("abcdef");
    field->setFormat(bold, 2, 4);
    field->setSelection(1, 5);
    field->typeText("Z");  // the span's characters all went
    EXPECT_TRUE(field->formatSpans().empty());
}

}  // namespace
}  // namespace runtime
