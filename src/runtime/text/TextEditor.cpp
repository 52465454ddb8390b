/*
 * Edits a UTF-8 string through positions counted in code points. Typed text is filtered and cut to
 * the limit, deleting keys first widen an empty selection by one character, and both then replace
 * the selected bytes in one shared routine; the other keys only move the caret. Positions are
 * clamped to the cached length, so that length has to be refreshed before the caret is placed. The
 * returned Edit tells the caller how much to refresh.
 */
#include "runtime/text/TextEditor.h"

#include <algorithm>

#include "runtime/text/Utf8.h"

namespace runtime {

namespace {
constexpr char32_t LINE_BREAK = U'\n';
constexpr char32_t CARRIAGE_RETURN = U'\r';
constexpr char32_t FIRST_PRINTABLE = U' ';
constexpr char32_t DEL = 0x7F;
}  // namespace

void TextEditor::setText(std::string_view text)
{
    text_ = utf8Repaired(text);
    length_ = utf8Length(text_);
    setCaret(length_);
}

void TextEditor::select(int anchor, int caret)
{
    anchor_ = std::clamp(anchor, 0, length_);
    caret_ = std::clamp(caret, 0, length_);
}

std::string TextEditor::admitted(std::string_view typed) const
{
    std::string result;
    char32_t previous = 0;
    for (char32_t character : utf8Decode(utf8Repaired(typed))) {
        // A CR LF pair or a lone CR is one line break.
        const bool pairedBreak = character == LINE_BREAK && previous == CARRIAGE_RETURN;
        // Remembers the character as it was typed, before a CR becomes a line break below;
        // otherwise the LF of a CR LF pair would count as a second break.
        previous = character;
        if (pairedBreak) {
            continue;
        }
        if (character == CARRIAGE_RETURN) {
            character = LINE_BREAK;
        }
        const bool control = character < FIRST_PRINTABLE || character == DEL;
        if (control && !(character == LINE_BREAK && multiline_)) {
            continue;
        }
        // Line breaks bypass the restriction, since the multiline flag has already decided on
        // them.
        if (restriction_ && character != LINE_BREAK) {
            const auto admittedCharacter = restriction_->admit(character);
            if (!admittedCharacter) {
                continue;
            }
            character = *admittedCharacter;
        }
        result += utf8Encode(character);
    }
    return result;
}

Edit TextEditor::type(std::string_view typed)
{
    std::string insertion = admitted(typed);
    if (maxChars_ > 0) {
        // The selected characters make room for new ones: with a limit of 10, a length of 8 and 3
        // selected, 10 - (8 - 3) leaves room for 5. Text the program set beyond the limit gives 0,
        // not a negative count.
        const int room = std::max(0, maxChars_ - (length_ - (selectionEnd() - selectionBegin())));
        insertion.resize(utf8ByteOffset(insertion, room));
    }
    // When nothing is admitted, the selection stays as it is instead of being deleted.
    if (insertion.empty()) {
        return Edit::Nothing;
    }
    return replaceSelection(insertion);
}

Edit TextEditor::replaceSelection(const std::string& replacement)
{
    const int begin = selectionBegin();
    const std::size_t from = utf8ByteOffset(text_, begin);
    const std::size_t to = utf8ByteOffset(text_, selectionEnd());
    if (to == from && replacement.empty()) {
        return Edit::Nothing;
    }
    const int inserted = utf8Length(replacement);
    lastChange_ = {begin, selectionEnd() - begin, inserted};
    text_.replace(from, to - from, replacement);
    length_ = utf8Length(text_);
    setCaret(begin + inserted);
    return Edit::Changed;
}

Edit TextEditor::moveTo(int index)
{
    const int target = std::clamp(index, 0, length_);
    // With a selection, a move to the caret's own position still counts, because it collapses the
    // selection.
    if (target == caret_ && !hasSelection()) {
        return Edit::Nothing;
    }
    setCaret(target);
    return Edit::Moved;
}

int TextEditor::lineStart(int index) const
{
    const std::size_t offset = utf8ByteOffset(text_, index);
    // The search starts one byte before the index, so a caret standing on a break belongs to the
    // line which that break ends. In "ab\ncd", index 4 finds the break at 2 and gives 3, while
    // index 2 finds none and gives 0. Offset 0 is handled apart because subtracting 1 would wrap
    // around.
    const std::size_t lineBreak = offset == 0 ? std::string::npos : text_.rfind('\n', offset - 1);
    return lineBreak == std::string::npos ? 0 : utf8Index(text_, lineBreak + 1);
}

int TextEditor::lineEnd(int index) const
{
    const std::size_t lineBreak = text_.find('\n', utf8ByteOffset(text_, index));
    return lineBreak == std::string::npos ? length_ : utf8Index(text_, lineBreak);
}

Edit TextEditor::press(Key key)
{
    switch (key) {
    case Key::Backspace:
        // At the start of the text the selection stays empty, and the replacement then reports
        // Nothing.
        if (!hasSelection() && caret_ > 0) {
            anchor_ = caret_ - 1;
        }
        return replaceSelection({});
    case Key::Delete:
        if (!hasSelection() && caret_ < length_) {
            anchor_ = caret_ + 1;
        }
        return replaceSelection({});
    case Key::Left:
        return moveTo(hasSelection() ? selectionBegin() : caret_ - 1);
    case Key::Right:
        return moveTo(hasSelection() ? selectionEnd() : caret_ + 1);
    case Key::Home:
        return moveTo(lineStart(caret_));
    case Key::End:
        return moveTo(lineEnd(caret_));
    case Key::Enter:
        return multiline_ ? type("\n") : Edit::Nothing;
    default:
        return Edit::Nothing;
    }
}

}  // namespace runtime
