/*
 * Connects the player's input to the editor and brings the field up to date afterwards. Keys and
 * typed text change the editor, whose result decides between scrolling alone and a full refresh
 * followed by the change event. A press sets the anchor and takes the focus, and later moves drag
 * the caret away from that anchor. While focused, the field also listens to the stage for presses
 * elsewhere.
 */
#include "runtime/text/TextField.h"

#include <algorithm>

#include "runtime/display/Stage.h"

namespace runtime {

void TextField::setSelection(int anchor, int caret)
{
    editor_.select(anchor, caret);
    scrollToCaret();
    invalidate();
}

void TextField::scrollToCaret()
{
    const double before = scrollX_;
    if (type_ != TextFieldType::Input || wordWrap_ || autoSize_ != AutoSize::None) {
        scrollX_ = 0;
    } else {
        // Keeping the room at 0 or more stops the bounds of the next clamp from crossing, which
        // std::clamp does not allow.
        const double room = std::max(0.0, box_.width - 2 * GUTTER);
        const double overflow = textWidth() - room;
        const double caretX = layout().caretRect(editor_.caret()).x;
        // Moves the text only as far as the caret needs. With room for 96 and text 200 wide, a
        // caret at 150 scrolls from 0 to 54; going back to 20 then scrolls to 20. The second clamp
        // closes the gap on the right after text is deleted.
        scrollX_ = std::clamp(scrollX_, caretX - room, caretX);
        scrollX_ = std::clamp(scrollX_, 0.0, std::max(0.0, overflow));
    }
    if (scrollX_ != before) {
        rasterStale_ = true;
    }
}

int TextField::indexAtPoint(Point local) const
{
    // Taking off the origin used for drawing accounts for gutter, alignment and scroll in one
    // step.
    return layout().indexAt(local - textOrigin());
}

bool TextField::pressKey(Key key)
{
    if (type_ != TextFieldType::Input) {
        return false;
    }
    const Edit edit = editor_.press(key);
    afterEdit(edit);
    return edit != Edit::Nothing;
}

bool TextField::typeText(std::string_view text)
{
    if (type_ != TextFieldType::Input) {
        return false;
    }
    const Edit edit = editor_.type(text);
    afterEdit(edit);
    return edit != Edit::Nothing;
}

void TextField::afterEdit(Edit edit)
{
    if (edit == Edit::Moved) {
        scrollToCaret();
        invalidate();
    } else if (edit == Edit::Changed) {
        // The spans must be moved before the refresh, which lays the new text out with them.
        followChange(editor_.lastChange());
        relayout();
        // Last: a listener may take this field off the stage and let it go.
        Event change(std::string(TextEvents::CHANGE), true);
        post(change);
    }
}

void TextField::followChange(const TextChange& change)
{
    // Ranged formats stay on their characters, and typed text takes the format of the character before it: a
    // span that ends where the edit is, or inside what it removed, grows over the new text; one that begins
    // there starts after it.
    const int removedEnd = change.at + change.removed;
    const int shift = change.inserted - change.removed;
    const int afterInsertion = change.at + change.inserted;
    for (auto& span : spans_) {
        // Typing 2 characters at 3 between spans [0, 3) and [3, 6) gives [0, 5) and [5, 8).
        // Replacing the 3 characters from 2 with one turns [3, 8) into [3, 6).
        if (span.begin >= change.at) {
            span.begin = span.begin < removedEnd ? afterInsertion : span.begin + shift;
        }
        if (span.end >= change.at) {
            span.end = span.end <= removedEnd ? afterInsertion : span.end + shift;
        }
    }
    // A span whose characters were all removed has collapsed, as [3, 5) does to [3, 3) in that
    // replacement.
    std::erase_if(spans_, [](const FormatSpan& span) { return span.begin >= span.end; });
}

void TextField::focusIn()
{
    focused_ = true;
    if (Stage* stageNow = stage()) {
        stageNow->on(MouseEvents::MOUSE_DOWN, this, &TextField::stagePressed);
    }
    invalidate();
}

void TextField::focusOut()
{
    focused_ = false;
    selecting_ = false;
    if (Stage* stageNow = stage()) {
        stageNow->off(MouseEvents::MOUSE_DOWN, this, &TextField::stagePressed);
    }
    invalidate();
}

void TextField::stagePressed(MouseEvent& event)
{
    // Another field may have taken the focus during this very press.
    Stage* stageNow = stage();
    if (stageNow && event.target() != this && stageNow->focus() == this) {
        stageNow->setFocus(nullptr);
    }
}

void TextField::keyDown(KeyboardEvent& event)
{
    pressKey(event.key());
}

void TextField::textInput(TextEvent& event)
{
    typeText(event.text());
}

void TextField::pointerDown(MouseEvent& event)
{
    Stage* stageNow = stage();
    if (!stageNow || !takesInput()) {
        return;
    }
    selecting_ = true;
    const int index = indexAtPoint(event.localPoint());
    setSelection(index, index);
    stageNow->setFocus(this);
}

void TextField::pointerMove(MouseEvent& event)
{
    // A move without the button means the release went unnoticed by this field, so the drag ends
    // here.
    if (!selecting_ || !event.buttonDown) {
        selecting_ = false;
        return;
    }
    setSelection(editor_.anchor(), indexAtPoint(event.localPoint()));
}

void TextField::pointerUp()
{
    selecting_ = false;
}

}  // namespace runtime
