#pragma once
/// How the page's boxes are painted with cairo: backgrounds with their colours and pictures, solid borders and
/// list markers. The caller has set the clip; page units throughout.

#include <cairo.h>
#include <litehtml.h>

#include "runtime/web/PageFont.h"

namespace runtime {

void setSourceColor(cairo_t* cairo, const litehtml::web_color& color);

/// `image` is the background's picture, or null when it has none or it has not arrived.
void paintBackground(cairo_t* cairo, const litehtml::background_paint& background, cairo_surface_t* image);
void paintBorders(cairo_t* cairo, const litehtml::borders& borders, const litehtml::position& box);
/// `image` is the marker's own picture, or null; `font` writes numbered markers.
void paintListMarker(cairo_t* cairo, const litehtml::list_marker& marker, cairo_surface_t* image, const PageFont* font);

}  // namespace runtime
