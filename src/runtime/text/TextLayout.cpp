#include "runtime/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>

#include <pango/pangocairo.h>

#include "runtime/text/Utf8.h"

namespace runtime {

namespace {

constexpr std::uint16_t COLOR_CHANNEL_SCALE = 257;  // 8-bit channel to Pango's 16-bit one

double units(int pango)
{
    return static_cast<double>(pango) / PANGO_SCALE;
}
int pangoUnits(double units)
{
    return static_cast<int>(std::lround(units * PANGO_SCALE));
}

/// The character attributes in force over one run of text.
struct RunStyle {
    std::string font;
    double size = 0;
    std::uint32_t color = 0;
    bool bold = false;
    bool italic = false;
    double letterSpacing = 0;

    explicit RunStyle(const TextFormat& format)
        : font(format.font), size(format.size), color(format.color), bold(format.bold), italic(format.italic),
          letterSpacing(format.letterSpacing)
    {
    }

    void apply(const TextStyle& style)
    {
        font = style.font.value_or(font);
        size = style.size.value_or(size);
        color = style.color.value_or(color);
        bold = style.bold.value_or(bold);
        italic = style.italic.value_or(italic);
        letterSpacing = style.letterSpacing.value_or(letterSpacing);
    }
};

PangoAlignment pangoAlignment(TextAlign align)
{
    switch (align) {
    case TextAlign::Center:
        return PANGO_ALIGN_CENTER;
    case TextAlign::Right:
        return PANGO_ALIGN_RIGHT;
    case TextAlign::Left:
        break;
    }
    return PANGO_ALIGN_LEFT;
}

void insertAttribute(PangoAttrList* list, PangoAttribute* attribute, std::size_t begin, std::size_t end)
{
    attribute->start_index = static_cast<guint>(begin);
    attribute->end_index = static_cast<guint>(end);
    pango_attr_list_insert(list, attribute);
}

/// Figures at the height of capitals. The serif that most texts are set in has old-style figures by default, in
/// which a counter's "0/1" reads as "o/I" and a step "11" as "II"; fonts without the feature ignore it.
constexpr const char* FIGURES = "lnum";

}  // namespace

TextLayout::TextLayout(std::shared_ptr<const FontLibrary> fonts, std::string_view text, const TextFormat& format,
                       const std::vector<FormatSpan>& spans, std::optional<double> wrapWidth)
    : fonts_(std::move(fonts)), text_(utf8Repaired(text)), context_(fonts_->createContext()),
      layout_(pango_layout_new(context_.get()))
{
    pango_layout_set_text(layout_.get(), text_.data(), static_cast<int>(text_.size()));
    pango_layout_set_alignment(layout_.get(), pangoAlignment(format.align));
    pango_layout_set_spacing(layout_.get(), pangoUnits(format.leading));
    if (wrapWidth) {
        // Words stay whole unless one alone is wider than the line.
        pango_layout_set_width(layout_.get(), std::max(1, pangoUnits(*wrapWidth)));
        pango_layout_set_wrap(layout_.get(), PANGO_WRAP_WORD_CHAR);
    }
    applyFormats(format, spans);
    measureLines();
}

void TextLayout::applyFormats(const TextFormat& format, const std::vector<FormatSpan>& spans)
{
    // The default format also gives an empty text, and an empty last line, their height.
    const auto base = fonts_->describe(format.font, format.size, format.bold, format.italic);
    const auto note = [this](double size) {
        largestSize_ = std::max(largestSize_, size > 0 ? std::min(size, FontLibrary::LARGEST_SIZE) : 0.0);
    };
    note(format.size);
    pango_layout_set_font_description(layout_.get(), base.get());

    // Overlapping spans are resolved into runs of one style each, later spans over earlier ones.
    const int length = utf8Length(text_);
    std::set<int> cuts{0, length};
    for (const auto& span : spans) {
        cuts.insert(std::clamp(span.begin, 0, length));
        cuts.insert(std::clamp(span.end, 0, length));
    }
    using AttributeList = LibraryHandle<PangoAttrList, pango_attr_list_unref>;
    const AttributeList list(pango_attr_list_new());
    for (auto cut = cuts.begin(); std::next(cut) != cuts.end(); ++cut) {
        const int begin = *cut;
        const int end = *std::next(cut);
        RunStyle style(format);
        for (const auto& span : spans) {
            if (span.begin <= begin && span.end >= end) {
                style.apply(span.style);
            }
        }
        const std::size_t from = utf8ByteOffset(text_, begin);
        const std::size_t to = utf8ByteOffset(text_, end);
        const auto description = fonts_->describe(style.font, style.size, style.bold, style.italic);
        note(style.size);
        insertAttribute(list.get(), pango_attr_font_desc_new(description.get()), from, to);
        insertAttribute(list.get(),
                        pango_attr_foreground_new(((style.color >> 16) & 0xFF) * COLOR_CHANNEL_SCALE,
                                                  ((style.color >> 8) & 0xFF) * COLOR_CHANNEL_SCALE,
                                                  (style.color & 0xFF) * COLOR_CHANNEL_SCALE),
                        from, to);
        if (style.letterSpacing != 0) {
            insertAttribute(list.get(), pango_attr_letter_spacing_new(pangoUnits(style.letterSpacing)), from, to);
        }
    }
    insertAttribute(list.get(), pango_attr_font_features_new(FIGURES), 0, text_.size());
    pango_layout_set_attributes(layout_.get(), list.get());
}

void TextLayout::measureLines()
{
    // A library without a single font file draws nothing, and the font engine then makes metrics up for a face
    // that does not exist (an italic line over a million units tall): such a text measures as taking no room, so
    // that it never covers what lies beneath it. Its lines keep their characters.
    const bool drawable = fonts_->fileCount() > 0;
    if (drawable) {
        PangoRectangle logical;
        pango_layout_get_extents(layout_.get(), nullptr, &logical);
        extent_ = {units(logical.x), units(logical.y), units(logical.width), units(logical.height)};
    }

    using LayoutIterator = LibraryHandle<PangoLayoutIter, pango_layout_iter_free>;
    const LayoutIterator iterator(pango_layout_get_iter(layout_.get()));
    do {
        const PangoLayoutLine* line = pango_layout_iter_get_line_readonly(iterator.get());
        PangoRectangle box;
        pango_layout_iter_get_line_extents(iterator.get(), nullptr, &box);
        const double baseline = units(pango_layout_iter_get_baseline(iterator.get()));
        LineMetrics metrics;
        const auto start = static_cast<std::size_t>(line->start_index);
        metrics.begin = utf8Index(text_, start);
        metrics.end = utf8Index(text_, start + static_cast<std::size_t>(line->length));
        if (!drawable) {
            lines_.push_back(metrics);
            continue;
        }
        metrics.x = units(box.x);
        metrics.y = units(box.y);
        metrics.width = units(box.width);
        metrics.height = units(box.height);
        metrics.ascent = baseline - metrics.y;
        metrics.descent = metrics.height - metrics.ascent;
        lines_.push_back(metrics);
    } while (pango_layout_iter_next_line(iterator.get()));

    // Pango counts the line break in the next line's start; a line owns the break that ends it.
    for (std::size_t i = 0; i + 1 < lines_.size(); ++i) {
        lines_[i].end = lines_[i + 1].begin;
    }
    if (!lines_.empty()) {
        lines_.back().end = utf8Length(text_);
    }
}

Rect TextLayout::caretRect(int index) const
{
    const int clamped = std::clamp(index, 0, utf8Length(text_));
    if (fonts_->fileCount() == 0) {
        return {};
    }
    PangoRectangle strong;
    pango_layout_get_cursor_pos(layout_.get(), static_cast<int>(utf8ByteOffset(text_, clamped)), &strong, nullptr);
    return {units(strong.x), units(strong.y), 0, units(strong.height)};
}

int TextLayout::indexAt(Point point) const
{
    int byteIndex = 0;
    int trailing = 0;
    pango_layout_xy_to_index(layout_.get(), pangoUnits(point.x), pangoUnits(point.y), &byteIndex, &trailing);
    return std::min(utf8Index(text_, static_cast<std::size_t>(byteIndex)) + trailing, utf8Length(text_));
}

}  // namespace runtime
