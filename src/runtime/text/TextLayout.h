#pragma once
/// Text laid out in stage units, to be measured, and drawn at any pixel scale by `rasteriseText`: UTF-8 text in a
/// default format with ranged formats over it, wrapped at a width or not, with a new line at every line break.
/// Positions and indices are code points; the origin is the top-left corner of the text's first line.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <pango/pango.h>

#include "runtime/render/Geometry.h"
#include "runtime/text/FontLibrary.h"
#include "runtime/text/LibraryHandle.h"
#include "runtime/text/TextFormat.h"

namespace runtime {

struct LineMetrics {
    int begin = 0;  // code point index of the line's first character
    int end = 0;    // one past its last, a line break included
    double x = 0;   // where the line starts after alignment
    double y = 0;   // its top
    double width = 0;
    double height = 0;
    double ascent = 0;  // from its top to its baseline
    double descent = 0;
};

class TextLayout {
public:
    /// Lays `text` out; invalid UTF-8 is drawn as replacement characters. Without `wrapWidth` lines break only at
    /// line breaks, and alignment places each line against the widest.
    TextLayout(std::shared_ptr<const FontLibrary> fonts, std::string_view text, const TextFormat& format,
               const std::vector<FormatSpan>& spans = {}, std::optional<double> wrapWidth = std::nullopt);

    const std::string& text() const { return text_; }
    /// The box the lines fill: the widest line, and the height of all lines with the leading between them. With a
    /// library that holds no font the box, every line and every caret are empty.
    Rect extent() const { return extent_; }
    int lineCount() const { return static_cast<int>(lines_.size()); }
    const LineMetrics& line(int index) const { return lines_.at(static_cast<std::size_t>(index)); }
    const std::vector<LineMetrics>& lines() const { return lines_; }

    /// Where a caret stands before code point `index`: a rectangle of no width, as tall as its line.
    Rect caretRect(int index) const;
    /// The caret position nearest a point.
    int indexAt(Point point) const;

    /// The largest size any of its characters is laid out at.
    double largestSize() const { return largestSize_; }

    /// The laid-out Pango text, for drawing it.
    PangoLayout* pangoLayout() const { return layout_.get(); }

private:
    void applyFormats(const TextFormat& format, const std::vector<FormatSpan>& spans);
    void measureLines();

    std::shared_ptr<const FontLibrary> fonts_;
    std::string text_;
    PangoContextHandle context_;
    LibraryHandle<PangoLayout, g_object_unref> layout_;
    Rect extent_;
    std::vector<LineMetrics> lines_;
    double largestSize_ = 0;
};

}  // namespace runtime
