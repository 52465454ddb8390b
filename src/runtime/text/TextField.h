#pragma once
/// A box of text on screen, drawn only in the package's fonts: UTF-8 text in a default format with ranged formats
/// over parts of it, fitted to its text or wrapped at the box's width. It rasterises itself when drawn, at the
/// resolution it is shown at, and keeps that texture until its text, formats, box or that resolution change.
///
/// An input field is edited by the player: a press on it takes the stage's focus and places the caret, a drag
/// selects, and while it has the focus it shows its caret, takes the keys and typed text that the focus gets, and
/// posts "change" after each edit. A press anywhere else on the stage takes the focus away again. A selectable
/// field takes the focus and drag selections the same way, but no edits.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display/DisplayObject.h"
#include "runtime/input/InputEvent.h"
#include "runtime/input/KeyboardEvent.h"
#include "runtime/input/MouseEvent.h"
#include "runtime/input/TextEvent.h"
#include "runtime/render/Compositor.h"
#include "runtime/text/FontLibrary.h"
#include "runtime/text/TextEditor.h"
#include "runtime/text/TextFormat.h"
#include "runtime/text/TextLayout.h"

namespace runtime {

/// How a field fits its box to its text: not at all, or holding its left edge, its centre or its right edge
/// where they are. A wrapping field keeps its width and fits only its height.
enum class AutoSize { None, Left, Center, Right };

enum class TextFieldType { Dynamic, Input };

namespace TextEvents {
inline constexpr std::string_view CHANGE = "change";  // bubbles; after each edit by the player
}  // namespace TextEvents

class TextField : public DisplayObject {
public:
    /// The box of a new field, before its text is set.
    static constexpr Size DEFAULT_BOX{100, 100};
    /// Room between the box and the text, so that italic overhangs and descenders are not cut off.
    static constexpr double GUTTER = 2;

    explicit TextField(std::shared_ptr<const FontLibrary> fonts);
    ~TextField() override;

    const std::string& text() const { return editor_.text(); }
    /// The text's length in characters, the unit of the caret and the selection.
    int length() const { return editor_.length(); }
    /// Replaces the text (invalid UTF-8 is repaired) and drops the ranged formats; the caret goes to the end.
    /// Setting the text it already shows, unformatted, changes nothing.
    void setText(std::string_view text);
    /// Adds to the end, keeping the ranged formats.
    void appendText(std::string_view text);

    const TextFormat& defaultFormat() const { return format_; }
    void setDefaultFormat(TextFormat format);
    /// Lays `style` over the code points [begin, end) of the current text.
    void setFormat(const TextStyle& style, int begin, int end);
    const std::vector<FormatSpan>& formatSpans() const { return spans_; }

    AutoSize autoSize() const { return autoSize_; }
    void setAutoSize(AutoSize autoSize);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool wrap);
    /// Whether the player may type line breaks; text set by the program keeps its breaks either way.
    bool multiline() const { return editor_.multiline(); }
    void setMultiline(bool multiline) { editor_.setMultiline(multiline); }
    /// Whether the player may select the text with the pointer; off by default, as a game's texts are for reading.
    /// A field that is neither selectable nor an input field takes no pointer input, so it never hides a button
    /// beneath it.
    bool selectable() const { return selectable_; }
    void setSelectable(bool selectable) { selectable_ = selectable; }

    /// The box from the origin, in local units. Fitting changes it; so does this. (`setWidth`, as on every display
    /// object, scales the field instead.)
    Size boxSize() const { return box_; }
    void setBoxSize(Size size);
    void setBoxWidth(double width) { setBoxSize({width, box_.height}); }

    /// Flat colours behind and around the box, or none.
    std::optional<std::uint32_t> background() const { return background_; }
    void setBackground(std::optional<std::uint32_t> rgb);
    std::optional<std::uint32_t> border() const { return border_; }
    void setBorder(std::optional<std::uint32_t> rgb);

    /// The laid-out text, without the gutter.
    double textWidth() const { return layout().extent().width; }
    double textHeight() const { return layout().extent().height; }
    int numLines() const { return layout().lineCount(); }
    const LineMetrics& lineMetrics(int line) const { return layout().line(line); }
    /// The caret position nearest a local point.
    int indexAtPoint(Point local) const;

    TextFieldType type() const { return type_; }
    void setType(TextFieldType type);
    int maxChars() const { return editor_.maxChars(); }
    void setMaxChars(int maxChars) { editor_.setMaxChars(maxChars); }
    /// The characters the player may type, as a `CharacterRestriction` pattern; none allows all.
    void setRestrict(std::optional<std::string> pattern);

    int caretIndex() const { return editor_.caret(); }
    int selectionBegin() const { return editor_.selectionBegin(); }
    int selectionEnd() const { return editor_.selectionEnd(); }
    void setSelection(int anchor, int caret);
    /// Whether the field has the stage's focus.
    bool focused() const { return focused_; }

    /// An editing key or typed text from the player, as the focus delivers them to an input field; dynamic
    /// fields ignore both. Returns whether it did anything.
    bool pressKey(Key key);
    bool typeText(std::string_view text);

    /// Bytes of the texture it holds, for the driver's `stats`.
    std::size_t textureBytes() const { return texture_ ? texture_->byteSize() : 0; }

protected:
    void drawContent(RenderContext& context) const override;
    Rect contentBounds() const override { return {0, 0, box_.width, box_.height}; }
    bool interactive() const override { return selectable_ || type_ == TextFieldType::Input; }
    void leftStage() override;

private:
    const TextLayout& layout() const;
    /// Call after anything that changes the laid-out text: drops the layout and fits the box again.
    void relayout();
    void fitBox();
    /// Where the layout's origin lies in the box.
    Point textOrigin() const;
    void scrollToCaret();
    void afterEdit(Edit edit);
    /// Keeps the ranged formats on their characters through the player's edit.
    void followChange(const TextChange& change);
    void focusIn();
    void focusOut();
    void keyDown(KeyboardEvent& event);
    void textInput(TextEvent& event);
    void pointerDown(MouseEvent& event);
    void pointerMove(MouseEvent& event);
    void pointerUp();
    /// A press anywhere on the stage while this field has the focus.
    void stagePressed(MouseEvent& event);

    void drawBox(RenderContext& context) const;
    void drawSelection(RenderContext& context) const;
    void drawCaret(RenderContext& context) const;
    /// Rasterises the text again when it changed or is wanted at another resolution.
    void updateTexture(RenderContext& context) const;

    std::shared_ptr<const FontLibrary> fonts_;
    TextEditor editor_;
    TextFormat format_;
    std::vector<FormatSpan> spans_;
    AutoSize autoSize_ = AutoSize::None;
    bool wordWrap_ = false;
    bool selectable_ = false;
    TextFieldType type_ = TextFieldType::Dynamic;
    Size box_ = DEFAULT_BOX;
    std::optional<std::uint32_t> background_;
    std::optional<std::uint32_t> border_;
    double scrollX_ = 0;  // how far a single-line input field has slid its text left to show the caret
    bool focused_ = false;
    bool selecting_ = false;  // a press on the field is dragging a selection

    mutable std::optional<TextLayout> layout_;
    mutable std::shared_ptr<Texture> texture_;
    mutable const Compositor* textureOwner_ = nullptr;
    mutable double rasterWanted_ = 0;  // the resolution last asked for
    mutable double rasterScale_ = 1;   // the one it was drawn at (lower for very large fields)
    mutable Point rasterOrigin_;
    mutable bool rasterStale_ = true;
};

}  // namespace runtime
