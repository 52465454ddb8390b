/*
 * Paints the boxes the HTML engine describes by building cairo paths, then filling or clipping to
 * them. A background is clipped to its rounded border box and its clip box, then gets its colour
 * and, over that, its picture. Borders are four filled strips, and list markers are a picture, a
 * shape or a number. Backgrounds save and restore the cairo state around their clips, while
 * borders and markers leave their source colour set on the context.
 */
#include "runtime/web/PagePainting.h"

#include <cmath>
#include <string>

namespace runtime {

namespace {

constexpr double MARKER_TEXT_GAP = 4;

void addRectangle(cairo_t* cairo, const litehtml::position& box)
{
    cairo_rectangle(cairo, box.x, box.y, box.width, box.height);
}

/// A box with its corners rounded as the engine asks; a plain rectangle when none is.
void addRoundedBox(cairo_t* cairo, const litehtml::position& box, const litehtml::border_radiuses& radius)
{
    const double x = box.x;
    const double y = box.y;
    const double right = box.right();
    const double bottom = box.bottom();
    if (radius.top_left_x == 0 && radius.top_right_x == 0 && radius.bottom_right_x == 0 && radius.bottom_left_x == 0) {
        addRectangle(cairo, box);
        return;
    }
    // A new sub-path keeps cairo from drawing a line from an earlier point to the first arc. The
    // arcs run clockwise from the top right, cairo joins each to the next with a straight edge,
    // and closing the path adds the top edge.
    cairo_new_sub_path(cairo);
    cairo_arc(cairo, right - radius.top_right_x, y + radius.top_right_x, radius.top_right_x, -M_PI / 2, 0);
    cairo_arc(cairo, right - radius.bottom_right_x, bottom - radius.bottom_right_x, radius.bottom_right_x, 0, M_PI / 2);
    cairo_arc(cairo, x + radius.bottom_left_x, bottom - radius.bottom_left_x, radius.bottom_left_x, M_PI / 2, M_PI);
    cairo_arc(cairo, x + radius.top_left_x, y + radius.top_left_x, radius.top_left_x, M_PI, 3 * M_PI / 2);
    cairo_close_path(cairo);
}

// Width, style and colour must all allow a border. Any other style, dashed or dotted included, is
// painted as a solid strip.
bool drawsBorder(const litehtml::border& border)
{
    return border.width > 0 && border.style != litehtml::border_style_none &&
           border.style != litehtml::border_style_hidden && border.color.alpha > 0;
}

// Needs an image size above zero, which the caller checks, because the scales are inverted below.
// It may leave a narrower clip behind, which the caller's restore undoes.
void paintPicture(cairo_t* cairo, const litehtml::background_paint& background, cairo_surface_t* image)
{
    const double scaleX = static_cast<double>(background.image_size.width) / cairo_image_surface_get_width(image);
    const double scaleY = static_cast<double>(background.image_size.height) / cairo_image_surface_get_height(image);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(image);
    // From page units to the picture's pixels: move to its corner, then undo its scale.
    cairo_matrix_t placement;
    // A picture 200 pixels wide shown 100 wide at x 30 has scale 0.5, so page x 80 maps to (80 -
    // 30) * 2 = 100, the picture's middle.
    cairo_matrix_init_scale(&placement, 1 / scaleX, 1 / scaleY);
    cairo_matrix_translate(&placement, -background.position_x, -background.position_y);
    cairo_pattern_set_matrix(pattern, &placement);
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_GOOD);
    const auto repeat = background.repeat;
    cairo_pattern_set_extend(pattern,
                             repeat == litehtml::background_repeat_no_repeat ? CAIRO_EXTEND_NONE : CAIRO_EXTEND_REPEAT);
    const auto& clip = background.clip_box;
    // The repeating pattern tiles both ways, so a one-way repeat is made by clipping to a single
    // row, or below to a single column.
    if (repeat == litehtml::background_repeat_repeat_x) {
        cairo_rectangle(cairo, clip.x, background.position_y, clip.width, background.image_size.height);
        cairo_clip(cairo);
    } else if (repeat == litehtml::background_repeat_repeat_y) {
        cairo_rectangle(cairo, background.position_x, clip.y, background.image_size.width, clip.height);
        cairo_clip(cairo);
    }
    cairo_set_source(cairo, pattern);
    cairo_paint(cairo);
    cairo_pattern_destroy(pattern);
}

}  // namespace

void setSourceColor(cairo_t* cairo, const litehtml::web_color& color)
{
    constexpr double FULL = 255.0;
    cairo_set_source_rgba(cairo, color.red / FULL, color.green / FULL, color.blue / FULL, color.alpha / FULL);
}

void paintBackground(cairo_t* cairo, const litehtml::background_paint& background, cairo_surface_t* image)
{
    cairo_save(cairo);
    // Each cairo_clip intersects with the clip already set and clears the path, so painting
    // reaches only what lies inside both boxes.
    addRoundedBox(cairo, background.border_box, background.border_radius);
    cairo_clip(cairo);
    addRectangle(cairo, background.clip_box);
    cairo_clip(cairo);
    if (background.color.alpha > 0) {
        setSourceColor(cairo, background.color);
        cairo_paint(cairo);
    }
    if (image && background.image_size.width > 0 && background.image_size.height > 0) {
        paintPicture(cairo, background, image);
    }
    cairo_restore(cairo);
}

// Strips overlap at the corners, and the later ones cover the earlier: left and right are painted
// over top and bottom.
void paintBorders(cairo_t* cairo, const litehtml::borders& borders, const litehtml::position& box)
{
    const auto strip = [cairo](const litehtml::border& border, double x, double y, double width, double height) {
        if (drawsBorder(border)) {
            setSourceColor(cairo, border.color);
            cairo_rectangle(cairo, x, y, width, height);
            cairo_fill(cairo);
        }
    };
    strip(borders.top, box.x, box.y, box.width, borders.top.width);
    // The far sides are measured back from the edge: a bottom border 3 wide on a box ending at 100
    // starts at 97.
    strip(borders.bottom, box.x, box.bottom() - borders.bottom.width, box.width, borders.bottom.width);
    strip(borders.left, box.x, box.y, borders.left.width, box.height);
    strip(borders.right, box.right() - borders.right.width, box.y, borders.right.width, box.height);
}

// A picture wins over the marker type and is drawn at its own size, unscaled. A numbered marker
// without a font draws nothing.
void paintListMarker(cairo_t* cairo, const litehtml::list_marker& marker, cairo_surface_t* image, const PageFont* font)
{
    setSourceColor(cairo, marker.color);
    const auto& box = marker.pos;
    const auto type = marker.marker_type;
    if (image) {
        cairo_set_source_surface(cairo, image, box.x, box.y);
        cairo_paint(cairo);
    } else if (type == litehtml::list_style_type_disc || type == litehtml::list_style_type_circle) {
        cairo_arc(cairo, box.x + box.width / 2.0, box.y + box.height / 2.0, box.width / 2.0, 0, 2 * M_PI);
        if (type == litehtml::list_style_type_disc) {
            cairo_fill(cairo);
        } else {
            cairo_set_line_width(cairo, 1);
            cairo_stroke(cairo);
        }
    } else if (type == litehtml::list_style_type_square) {
        addRectangle(cairo, box);
        cairo_fill(cairo);
    } else if (type != litehtml::list_style_type_none && font) {
        // Every numbered style is written in decimal: our pages number nothing in Roman or Greek.
        const std::string text = std::to_string(marker.index) + ".";
        // The text ends one gap before the box's right edge: with box x 40, width 8 and text 15
        // wide, x is 40 - 15 - 4 + 8 = 29, so the text ends at 44 and the box at 48.
        const double x = box.x - font->textWidth(text) - MARKER_TEXT_GAP + box.width;
        font->draw(cairo, text, x, box.bottom() - font->metrics().height);
    }
}

}  // namespace runtime
