/*
 * Turns a family list, size, weight and style into a Pango description, then measures and draws
 * strings with it. The constructor settles the description and decoration before taking any
 * metrics, because the metrics are read through them. Measuring and drawing both go through
 * `layoutFor`, so a string is painted with the same settings it was measured with.
 */
#include "runtime/web/PageFont.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "runtime/text/FontLibrary.h"

namespace runtime {

namespace {

// Rounds up so that no part of a glyph is cut: 10445 units at 1024 to the pixel are 10.2, which
// gives 11.
int toPixels(int pangoUnits)
{
    return static_cast<int>(std::ceil(static_cast<double>(pangoUnits) / PANGO_SCALE));
}

}  // namespace

// The context is borrowed: no reference is taken or dropped here, so it must outlive the font.
PageFont::PageFont(PangoContext* context, std::string_view families, int size, int weight, bool italic, bool underline,
                   bool strikeThrough)
    : context_(context), description_(pango_font_description_new())
{
    // Pango wants bare family names, so the CSS quotes go: 'Open Sans', serif becomes Open Sans,
    // serif.
    std::string cleaned;
    for (const char c : families) {
        if (c != '"' && c != '\'') {
            cleaned += c;
        }
    }
    pango_font_description_set_family(description_, cleaned.c_str());
    // A page may ask for any size; the font engine takes only so large a one.
    const double drawn = std::clamp(static_cast<double>(size), 0.0, FontLibrary::LARGEST_SIZE);
    pango_font_description_set_absolute_size(description_, drawn * PANGO_SCALE);
    pango_font_description_set_weight(description_, static_cast<PangoWeight>(weight));
    pango_font_description_set_style(description_, italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    if (underline || strikeThrough) {
        decoration_ = pango_attr_list_new();
        if (underline) {
            pango_attr_list_insert(decoration_, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
        }
        if (strikeThrough) {
            pango_attr_list_insert(decoration_, pango_attr_strikethrough_new(TRUE));
        }
    }

    PangoFontMetrics* metrics = pango_context_get_metrics(context_, description_, nullptr);
    metrics_.ascent = toPixels(pango_font_metrics_get_ascent(metrics));
    metrics_.descent = toPixels(pango_font_metrics_get_descent(metrics));
    // Adds the rounded parts, so ascent 14.2 and descent 3.5 give 15 + 4 = 19, not 18.
    metrics_.height = metrics_.ascent + metrics_.descent;
    pango_font_metrics_unref(metrics);

    PangoLayout* layout = layoutFor("x");
    PangoRectangle ink{};
    pango_layout_get_extents(layout, &ink, nullptr);
    metrics_.xHeight = toPixels(ink.height);
    g_object_unref(layout);
}

PageFont::~PageFont()
{
    if (decoration_) {
        pango_attr_list_unref(decoration_);
    }
    pango_font_description_free(description_);
}

// The caller owns the returned layout and must unref it.
PangoLayout* PageFont::layoutFor(std::string_view text) const
{
    PangoLayout* layout = pango_layout_new(context_);
    pango_layout_set_font_description(layout, description_);
    pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
    if (decoration_) {
        pango_layout_set_attributes(layout, decoration_);
    }
    return layout;
}

int PageFont::textWidth(std::string_view text) const
{
    PangoLayout* layout = layoutFor(text);
    PangoRectangle logical{};
    pango_layout_get_extents(layout, nullptr, &logical);
    g_object_unref(layout);
    return static_cast<int>(std::lround(static_cast<double>(logical.width) / PANGO_SCALE));
}

void PageFont::draw(cairo_t* cairo, std::string_view text, double x, double top) const
{
    PangoLayout* layout = layoutFor(text);
    // Place the layout's baseline where the engine expects the font's: `ascent` below the top.
    const double baseline = static_cast<double>(pango_layout_get_baseline(layout)) / PANGO_SCALE;
    // With top 100, ascent 15 and a layout baseline of 18 (a taller fallback font), drawing starts
    // at 97 and the baseline still lands on 115.
    cairo_move_to(cairo, x, top + metrics_.ascent - baseline);
    pango_cairo_show_layout(cairo, layout);
    g_object_unref(layout);
}

}  // namespace runtime
