#pragma once
/// The editing rules of an input field, apart from drawing and events: the text, the caret and the selection in
/// code points, and what typed text or an editing key does to them, within a character limit and a restriction.
/// Typing and keys stand for the player; `setText` stands for the program, which neither limit binds.

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/input/InputEvent.h"
#include "runtime/text/CharacterRestriction.h"

namespace runtime {

enum class Edit { Nothing, Moved, Changed };

/// What the last change did: at code point `at`, `removed` code points gave way to `inserted` new ones.
struct TextChange {
    int at = 0;
    int removed = 0;
    int inserted = 0;
};

class TextEditor {
public:
    const std::string& text() const { return text_; }
    int length() const { return length_; }
    /// Replaces the whole text (made valid UTF-8) and puts the caret at its end.
    void setText(std::string_view text);

    /// The caret, and the other end of the selection: they are equal when nothing is selected.
    int caret() const { return caret_; }
    int anchor() const { return anchor_; }
    int selectionBegin() const { return std::min(caret_, anchor_); }
    int selectionEnd() const { return std::max(caret_, anchor_); }
    bool hasSelection() const { return caret_ != anchor_; }
    /// Selects from `anchor` to `caret` (clamped to the text).
    void select(int anchor, int caret);
    void setCaret(int index) { select(index, index); }

    /// The most code points the player may bring the text to; 0 sets no limit.
    int maxChars() const { return maxChars_; }
    void setMaxChars(int maxChars) { maxChars_ = std::max(0, maxChars); }
    const std::optional<CharacterRestriction>& restriction() const { return restriction_; }
    void setRestriction(std::optional<CharacterRestriction> restriction) { restriction_ = std::move(restriction); }
    /// Whether line breaks may be typed (Enter, or a break in typed text); a single-line field drops them.
    bool multiline() const { return multiline_; }
    void setMultiline(bool multiline) { multiline_ = multiline; }

    /// Types `typed` over the selection: control characters are dropped, refused characters too, and what would
    /// pass the limit is cut off.
    Edit type(std::string_view typed);
    /// Backspace, Delete, Left, Right, Home and End (of the line), and Enter in a multi-line field.
    Edit press(Key key);
    /// The last change that typing or a key made.
    const TextChange& lastChange() const { return lastChange_; }

private:
    std::string admitted(std::string_view typed) const;
    Edit replaceSelection(const std::string& replacement);
    Edit moveTo(int index);
    int lineStart(int index) const;
    int lineEnd(int index) const;

    std::string text_;
    int length_ = 0;
    int caret_ = 0;
    int anchor_ = 0;
    int maxChars_ = 0;
    std::optional<CharacterRestriction> restriction_;
    bool multiline_ = false;
    TextChange lastChange_;
};

}  // namespace runtime
