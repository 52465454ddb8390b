#include "runtime/web/PageCanvas.h"

#include <cmath>

#include "runtime/net/Url.h"

namespace runtime {

namespace {

constexpr int DEFAULT_FONT_SIZE = 16;
constexpr int POINTS_PER_INCH = 72;
constexpr int PIXELS_PER_INCH = 96;
constexpr const char* DEFAULT_FONT = "Liberation Sans, sans-serif";
constexpr double MARKER_TEXT_GAP = 4;

// The engine hands drawing contexts and fonts back as integers; these are the pointers we gave it.
cairo_t* cairoOf(litehtml::uint_ptr hdc)
{
    return reinterpret_cast<cairo_t*>(hdc);  // NOLINT(performance-no-int-to-ptr)
}

PageFont* fontOf(litehtml::uint_ptr font)
{
    return reinterpret_cast<PageFont*>(font);  // NOLINT(performance-no-int-to-ptr)
}

void setColor(cairo_t* cairo, const litehtml::web_color& color)
{
    constexpr double FULL = 255.0;
    cairo_set_source_rgba(cairo, color.red / FULL, color.green / FULL, color.blue / FULL, color.alpha / FULL);
}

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
    cairo_new_sub_path(cairo);
    cairo_arc(cairo, right - radius.top_right_x, y + radius.top_right_x, radius.top_right_x, -M_PI / 2, 0);
    cairo_arc(cairo, right - radius.bottom_right_x, bottom - radius.bottom_right_x, radius.bottom_right_x, 0, M_PI / 2);
    cairo_arc(cairo, x + radius.bottom_left_x, bottom - radius.bottom_left_x, radius.bottom_left_x, M_PI / 2, M_PI);
    cairo_arc(cairo, x + radius.top_left_x, y + radius.top_left_x, radius.top_left_x, M_PI, 3 * M_PI / 2);
    cairo_close_path(cairo);
}

bool drawsBorder(const litehtml::border& border)
{
    return border.width > 0 && border.style != litehtml::border_style_none &&
           border.style != litehtml::border_style_hidden && border.color.alpha > 0;
}

}  // namespace

PageCanvas::PageCanvas(std::string baseUrl, ImageRequest requestImage)
    : baseUrl_(std::move(baseUrl)), requestImage_(std::move(requestImage)), fontMap_(pango_cairo_font_map_new()),
      pango_(pango_font_map_create_context(fontMap_))
{
    // Unhinted metrics, so that text measures the same at every scale it is drawn at.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(pango_, options);
    cairo_font_options_destroy(options);
}

PageCanvas::~PageCanvas()
{
    fonts_.clear();
    g_object_unref(pango_);
    g_object_unref(fontMap_);
}

void PageCanvas::setViewport(int width, int height)
{
    width_ = width;
    height_ = height;
}

std::optional<std::string> PageCanvas::resolve(const std::string& reference, const std::string& base) const
{
    return resolveUrl(base.empty() ? baseUrl_ : base, reference);
}

void PageCanvas::addImage(const std::string& url, const Image& image)
{
    images_[url] = surfaceFromImage(image);
}

cairo_surface_t* PageCanvas::imageFor(const std::string& src, const std::string& base) const
{
    const auto url = resolve(src, base);
    const auto found = url ? images_.find(*url) : images_.end();
    return found == images_.end() ? nullptr : found->second.get();
}

litehtml::uint_ptr PageCanvas::create_font(const litehtml::tchar_t* faceName, int size, int weight,
                                           litehtml::font_style italic, unsigned int decoration,
                                           litehtml::font_metrics* fm)
{
    auto font = std::make_unique<PageFont>(pango_, faceName ? faceName : DEFAULT_FONT, size, weight,
                                           italic == litehtml::fontStyleItalic,
                                           (decoration & litehtml::font_decoration_underline) != 0,
                                           (decoration & litehtml::font_decoration_linethrough) != 0);
    if (fm) {
        fm->ascent = font->metrics().ascent;
        fm->descent = font->metrics().descent;
        fm->height = font->metrics().height;
        fm->x_height = font->metrics().xHeight;
        fm->draw_spaces = italic == litehtml::fontStyleItalic || decoration != 0;
    }
    fonts_.push_back(std::move(font));
    return reinterpret_cast<litehtml::uint_ptr>(fonts_.back().get());
}

void PageCanvas::delete_font(litehtml::uint_ptr font)
{
    std::erase_if(fonts_, [font](const auto& owned) { return owned.get() == fontOf(font); });
}

int PageCanvas::text_width(const litehtml::tchar_t* text, litehtml::uint_ptr font)
{
    return fontOf(font)->textWidth(text);
}

void PageCanvas::draw_text(litehtml::uint_ptr hdc, const litehtml::tchar_t* text, litehtml::uint_ptr font,
                           litehtml::web_color color, const litehtml::position& pos)
{
    auto* cairo = cairoOf(hdc);
    const auto& metrics = fontOf(font)->metrics();
    applyClips(cairo);
    setColor(cairo, color);
    fontOf(font)->draw(cairo, text, pos.x, pos.bottom() - metrics.descent - metrics.ascent);
    cairo_restore(cairo);
}

int PageCanvas::pt_to_px(int pt) const
{
    return pt * PIXELS_PER_INCH / POINTS_PER_INCH;
}

int PageCanvas::get_default_font_size() const
{
    return DEFAULT_FONT_SIZE;
}

const litehtml::tchar_t* PageCanvas::get_default_font_name() const
{
    return DEFAULT_FONT;
}

void PageCanvas::draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& marker)
{
    auto* cairo = cairoOf(hdc);
    applyClips(cairo);
    setColor(cairo, marker.color);
    const auto& box = marker.pos;
    if (cairo_surface_t* image = marker.image.empty() ? nullptr : imageFor(marker.image, marker.baseurl)) {
        cairo_set_source_surface(cairo, image, box.x, box.y);
        cairo_paint(cairo);
    } else if (marker.marker_type == litehtml::list_style_type_disc ||
               marker.marker_type == litehtml::list_style_type_circle) {
        cairo_arc(cairo, box.x + box.width / 2.0, box.y + box.height / 2.0, box.width / 2.0, 0, 2 * M_PI);
        if (marker.marker_type == litehtml::list_style_type_disc) {
            cairo_fill(cairo);
        } else {
            cairo_set_line_width(cairo, 1);
            cairo_stroke(cairo);
        }
    } else if (marker.marker_type == litehtml::list_style_type_square) {
        addRectangle(cairo, box);
        cairo_fill(cairo);
    } else if (marker.marker_type != litehtml::list_style_type_none && marker.font) {
        // Every numbered style is written in decimal: our pages number nothing in Roman or Greek.
        const std::string text = std::to_string(marker.index) + ".";
        const auto* font = fontOf(marker.font);
        const double x = box.x - font->textWidth(text) - MARKER_TEXT_GAP + box.width;
        font->draw(cairo, text, x, box.bottom() - font->metrics().height);
    }
    cairo_restore(cairo);
}

void PageCanvas::load_image(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, bool)
{
    const auto url = resolve(src ? src : "", baseurl ? baseurl : "");
    if (url && requested_.insert(*url).second && requestImage_) {
        requestImage_(*url);
    }
}

void PageCanvas::get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, litehtml::size& sz)
{
    cairo_surface_t* image = imageFor(src ? src : "", baseurl ? baseurl : "");
    sz.width = image ? cairo_image_surface_get_width(image) : 0;
    sz.height = image ? cairo_image_surface_get_height(image) : 0;
}

void PageCanvas::draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& bg)
{
    auto* cairo = cairoOf(hdc);
    applyClips(cairo);
    addRoundedBox(cairo, bg.border_box, bg.border_radius);
    cairo_clip(cairo);
    addRectangle(cairo, bg.clip_box);
    cairo_clip(cairo);
    if (bg.color.alpha > 0) {
        setColor(cairo, bg.color);
        cairo_paint(cairo);
    }
    cairo_surface_t* image = bg.image.empty() ? nullptr : imageFor(bg.image, bg.baseurl);
    if (image && bg.image_size.width > 0 && bg.image_size.height > 0) {
        const double scaleX = static_cast<double>(bg.image_size.width) / cairo_image_surface_get_width(image);
        const double scaleY = static_cast<double>(bg.image_size.height) / cairo_image_surface_get_height(image);
        cairo_pattern_t* pattern = cairo_pattern_create_for_surface(image);
        cairo_matrix_t placement;
        cairo_matrix_init_scale(&placement, 1 / scaleX, 1 / scaleY);
        cairo_matrix_translate(&placement, -bg.position_x * scaleX, -bg.position_y * scaleY);
        cairo_pattern_set_matrix(pattern, &placement);
        cairo_pattern_set_filter(pattern, CAIRO_FILTER_GOOD);
        const bool repeats = bg.repeat != litehtml::background_repeat_no_repeat;
        cairo_pattern_set_extend(pattern, repeats ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_NONE);
        if (bg.repeat == litehtml::background_repeat_repeat_x) {
            cairo_rectangle(cairo, bg.clip_box.x, bg.position_y, bg.clip_box.width, bg.image_size.height);
            cairo_clip(cairo);
        } else if (bg.repeat == litehtml::background_repeat_repeat_y) {
            cairo_rectangle(cairo, bg.position_x, bg.clip_box.y, bg.image_size.width, bg.clip_box.height);
            cairo_clip(cairo);
        }
        cairo_set_source(cairo, pattern);
        cairo_paint(cairo);
        cairo_pattern_destroy(pattern);
    }
    cairo_restore(cairo);
}

void PageCanvas::draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& borders,
                              const litehtml::position& draw_pos, bool)
{
    auto* cairo = cairoOf(hdc);
    applyClips(cairo);
    const auto strip = [cairo](const litehtml::border& border, double x, double y, double width, double height) {
        if (drawsBorder(border)) {
            setColor(cairo, border.color);
            cairo_rectangle(cairo, x, y, width, height);
            cairo_fill(cairo);
        }
    };
    const auto& box = draw_pos;
    strip(borders.top, box.x, box.y, box.width, borders.top.width);
    strip(borders.bottom, box.x, box.bottom() - borders.bottom.width, box.width, borders.bottom.width);
    strip(borders.left, box.x, box.y, borders.left.width, box.height);
    strip(borders.right, box.right() - borders.right.width, box.y, borders.right.width, box.height);
    cairo_restore(cairo);
}

void PageCanvas::set_caption(const litehtml::tchar_t* caption)
{
    title_ = caption ? caption : "";
}

void PageCanvas::set_base_url(const litehtml::tchar_t* base_url)
{
    if (base_url && *base_url) {
        if (auto resolved = resolve(base_url)) {
            baseUrl_ = std::move(*resolved);
        }
    }
}

void PageCanvas::link(const std::shared_ptr<litehtml::document>&, const litehtml::element::ptr&) {}

void PageCanvas::on_anchor_click(const litehtml::tchar_t*, const litehtml::element::ptr&)
{
    // The web view finds links itself from the point tapped; the engine's own click path needs hover state.
}

void PageCanvas::set_cursor(const litehtml::tchar_t*) {}

void PageCanvas::transform_text(litehtml::tstring& text, litehtml::text_transform tt)
{
    gchar* changed = nullptr;
    if (tt == litehtml::text_transform_uppercase) {
        changed = g_utf8_strup(text.c_str(), static_cast<gssize>(text.size()));
    } else if (tt == litehtml::text_transform_lowercase) {
        changed = g_utf8_strdown(text.c_str(), static_cast<gssize>(text.size()));
    }
    if (changed) {
        text = changed;
        g_free(changed);
    }
}

void PageCanvas::import_css(litehtml::tstring& text, const litehtml::tstring&, litehtml::tstring&)
{
    // Style sheets of other files would have to be fetched before layout; our pages carry their styles inline.
    text.clear();
}

void PageCanvas::set_clip(const litehtml::position& pos, const litehtml::border_radiuses&, bool, bool)
{
    clips_.push_back(pos);
}

void PageCanvas::del_clip()
{
    if (!clips_.empty()) {
        clips_.pop_back();
    }
}

void PageCanvas::applyClips(cairo_t* cairo) const
{
    cairo_save(cairo);
    for (const auto& clip : clips_) {
        addRectangle(cairo, clip);
        cairo_clip(cairo);
    }
}

void PageCanvas::get_client_rect(litehtml::position& client) const
{
    client = litehtml::position(0, 0, width_, height_);
}

std::shared_ptr<litehtml::element> PageCanvas::create_element(const litehtml::tchar_t*, const litehtml::string_map&,
                                                              const std::shared_ptr<litehtml::document>&)
{
    return nullptr;
}

void PageCanvas::get_media_features(litehtml::media_features& media) const
{
    media.type = litehtml::media_type_screen;
    media.width = width_;
    media.height = height_;
    media.device_width = width_;
    media.device_height = height_;
    media.color = 8;
    media.monochrome = 0;
    media.color_index = 256;
    media.resolution = PIXELS_PER_INCH;
}

void PageCanvas::get_language(litehtml::tstring& language, litehtml::tstring& culture) const
{
    language = "en";
    culture.clear();
}

}  // namespace runtime
