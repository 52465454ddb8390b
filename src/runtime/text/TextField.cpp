/*
 * Holds a text field's settings and turns each change of them into a fresh layout, a fitted box
 * and a redraw. Setters that affect the laid-out text store their value and go through one refresh
 * routine, while colours only ask for a redraw. The layout is built on demand and cached, so a
 * setter that skipped the refresh would leave measuring, hit testing and drawing on old data.
 */
#include "runtime/text/TextField.h"

#include <algorithm>

#include "runtime/input/FocusEvent.h"

namespace runtime {

namespace {

/// How much of a change in the box's width it takes on its left side.
double leftShare(AutoSize autoSize)
{
    switch (autoSize) {
    case AutoSize::Center:
        return 0.5;
    case AutoSize::Right:
        return 1;
    case AutoSize::None:
    case AutoSize::Left:
        break;
    }
    return 0;
}

}  // namespace

TextField::TextField(std::shared_ptr<const FontLibrary> fonts) : fonts_(std::move(fonts))
{
    on(FocusEvents::FOCUS_IN, this, &TextField::focusIn);
    on(FocusEvents::FOCUS_OUT, this, &TextField::focusOut);
    on(KeyboardEvents::KEY_DOWN, this, &TextField::keyDown);
    on(TextEvents::TEXT_INPUT, this, &TextField::textInput);
    on(MouseEvents::MOUSE_DOWN, this, &TextField::pointerDown);
    on(MouseEvents::MOUSE_MOVE, this, &TextField::pointerMove);
    on(MouseEvents::MOUSE_UP, this, &TextField::pointerUp);
}

TextField::~TextField() = default;

void TextField::setText(std::string_view text)
{
    // Returning here also leaves the caret, the selection and the scroll position untouched.
    if (text == editor_.text() && spans_.empty()) {
        return;
    }
    editor_.setText(text);
    spans_.clear();
    scrollX_ = 0;
    relayout();
}

void TextField::appendText(std::string_view text)
{
    // Existing characters keep their indices, so the ranged formats still fit; the caret moves to
    // the new end and any selection is lost.
    editor_.setText(editor_.text() + std::string(text));
    relayout();
}

void TextField::setDefaultFormat(TextFormat format)
{
    if (format == format_) {
        return;
    }
    format_ = std::move(format);
    relayout();
}

void TextField::setFormat(const TextStyle& style, int begin, int end)
{
    begin = std::clamp(begin, 0, editor_.length());
    end = std::clamp(end, 0, editor_.length());
    if (begin >= end) {
        return;
    }
    spans_.push_back({begin, end, style});
    relayout();
}

void TextField::setAutoSize(AutoSize autoSize)
{
    if (autoSize == autoSize_) {
        return;
    }
    autoSize_ = autoSize;
    relayout();
}

void TextField::setWordWrap(bool wrap)
{
    if (wrap == wordWrap_) {
        return;
    }
    wordWrap_ = wrap;
    relayout();
}

void TextField::setBoxSize(Size size)
{
    const Size box{std::max(0.0, size.width), std::max(0.0, size.height)};
    if (box == box_) {
        return;
    }
    box_ = box;
    // While fitting is on, this refresh replaces the height just set, and without wrapping the
    // width too.
    relayout();
}

void TextField::setBackground(std::optional<std::uint32_t> rgb)
{
    background_ = rgb;
    invalidate();
}

void TextField::setBorder(std::optional<std::uint32_t> rgb)
{
    border_ = rgb;
    invalidate();
}

void TextField::setType(TextFieldType type)
{
    type_ = type;
    // The type decides whether the text may be scrolled, so a field that turns dynamic slides back
    // to 0 here.
    scrollToCaret();
    invalidate();
}

void TextField::setRestrict(std::optional<std::string> pattern)
{
    editor_.setRestriction(pattern ? std::optional(CharacterRestriction(*pattern)) : std::nullopt);
}

const TextLayout& TextField::layout() const
{
    if (!layout_) {
        std::optional<double> wrapWidth;
        if (wordWrap_) {
            // A box narrower than both gutters would give a zero or negative width, so at least 1
            // unit is left to wrap in.
            wrapWidth = std::max(1.0, box_.width - 2 * GUTTER);
        }
        layout_.emplace(fonts_, editor_.text(), format_, spans_, wrapWidth);
    }
    return *layout_;
}

void TextField::relayout()
{
    // The order matters: fitting measures the new layout, and scrolling needs the fitted box.
    layout_.reset();
    rasterStale_ = true;
    fitBox();
    scrollToCaret();
    invalidate();
}

void TextField::fitBox()
{
    if (autoSize_ == AutoSize::None) {
        return;
    }
    const Rect extent = layout().extent();
    const double height = extent.height + 2 * GUTTER;
    if (wordWrap_) {
        // Only the height changes, and the layout depends on the width alone, so the cached layout
        // remains valid.
        box_.height = height;
        return;
    }
    const double width = extent.width + 2 * GUTTER;
    // A box of 100 around text 56 wide shrinks to 60, so the origin moves right by 20 when
    // centred, by 40 when the right edge is held, and not at all for the left. Growing text gives
    // a negative shift.
    const double shift = (box_.width - width) * leftShare(autoSize_);
    box_ = {width, height};
    if (shift != 0) {
        // The held edge or centre stays put in the parent, along the field's own (maybe turned) x axis.
        const Matrix placement = matrix();
        setPosition(x() + placement.a * shift, y() + placement.b * shift);
    }
}

void TextField::leftStage()
{
    // Text off the stage holds no texture; it is drawn again when it returns.
    texture_.reset();
    // Without an owner the next draw cannot take its early exit, so it makes a new texture even
    // though the text has not changed.
    textureOwner_ = nullptr;
    // The stage drops its focus on an object that leaves it without telling it.
    if (focused_) {
        focusOut();
    }
}

}  // namespace runtime
