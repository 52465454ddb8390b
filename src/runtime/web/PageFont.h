#pragma once
/// One font of a web page, laid out by Pango: its family list, size, weight, style and decoration, with the
/// metrics that the HTML engine asks for. Sizes are in page units (CSS pixels).

#include <pango/pangocairo.h>

#include <string_view>

namespace runtime {

struct PageFontMetrics {
    int ascent = 0;
    int descent = 0;
    int height = 0;
    int xHeight = 0;
};

class PageFont {
public:
    /// `families` may list several, comma-separated; `weight` is CSS's 100 to 900.
    PageFont(PangoContext* context, std::string_view families, int size, int weight, bool italic, bool underline,
             bool strikeThrough);
    ~PageFont();
    PageFont(const PageFont&) = delete;
    PageFont& operator=(const PageFont&) = delete;

    const PageFontMetrics& metrics() const { return metrics_; }
    int textWidth(std::string_view text) const;
    /// Draws `text` with its top-left corner at (x, top).
    void draw(cairo_t* cairo, std::string_view text, double x, double top) const;

private:
    PangoLayout* layoutFor(std::string_view text) const;

    PangoContext* context_;
    PangoFontDescription* description_;
    PangoAttrList* decoration_ = nullptr;
    PageFontMetrics metrics_;
};

}  // namespace runtime
