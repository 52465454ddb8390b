#include "games/core/Text.h"

namespace games {
namespace {

/// A width up to this fits the field to its text; a larger one is the width it wraps at.
constexpr double FITTING_WIDTH = 1;

}  // namespace

Text::Text(std::shared_ptr<const runtime::FontLibrary> fonts, std::string_view text, Style style)
    : TextField(std::move(fonts))
{
    runtime::TextFormat format;
    format.font = style.font;
    format.size = style.size;
    format.color = style.color;
    format.bold = style.bold;
    format.italic = style.italic;
    format.align = style.align;
    setDefaultFormat(format);
    setMultiline(true);
    setSelectable(false);
    if (style.width > FITTING_WIDTH) {
        setWordWrap(true);
        setBoxWidth(style.width);
    }
    setAutoSize(runtime::AutoSize::Center);
    setText(text);
    setFilters(std::move(style.filters));
}

runtime::TextAlign alignFrom(std::string_view word)
{
    if (word == "left") {
        return runtime::TextAlign::Left;
    }
    return word == "right" ? runtime::TextAlign::Right : runtime::TextAlign::Center;
}

}  // namespace games
