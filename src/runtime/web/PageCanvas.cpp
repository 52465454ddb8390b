/*
 * Gives the litehtml layout engine its fonts, measurements and painting, through Pango and cairo.
 * During layout the engine asks for fonts, text widths and image sizes; when drawing, it passes a
 * cairo context as an integer to each draw call, which applies the open clips, paints and restores
 * the context. Images come in from outside: the first mention of one requests its resolved
 * address, and the pixels are handed back through `addImage`. Until then the image measures 0 by 0
 * and is painted as absent.
 */
#include "runtime/web/PageCanvas.h"

#include <cmath>

#include "runtime/net/Url.h"
#include "runtime/web/PagePainting.h"

namespace runtime {

namespace {

constexpr int DEFAULT_FONT_SIZE = 16;
constexpr int POINTS_PER_INCH = 72;
constexpr int PIXELS_PER_INCH = 96;
constexpr const char* DEFAULT_FONT = "Liberation Sans, sans-serif";
constexpr int COLOR_BITS = 8;
constexpr int COLOR_INDEX = 256;

// The engine hands drawing contexts and fonts back as integers; these are the pointers we gave it.
cairo_t* cairoOf(litehtml::uint_ptr hdc)
{
    return reinterpret_cast<cairo_t*>(hdc);  // NOLINT(performance-no-int-to-ptr)
}

PageFont* fontOf(litehtml::uint_ptr font)
{
    return reinterpret_cast<PageFont*>(font);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

// The context is made from the font map, so `fontMap_` must be declared ahead of `pango_`: members
// are initialised in order of declaration, whatever the order of this list.
PageCanvas::PageCanvas(std::string baseUrl, ImageRequest requestImage)
    : baseUrl_(std::move(baseUrl)), requestImage_(std::move(requestImage)), fontMap_(pango_cairo_font_map_new()),
      pango_(pango_font_map_create_context(fontMap_))
{
    // Unhinted metrics, so that text measures the same at every scale it is drawn at.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(pango_, options);
    // Pango keeps its own copy of the options, so these can go at once.
    cairo_font_options_destroy(options);
}

PageCanvas::~PageCanvas()
{
    // The fonts were built on the Pango context, so they go before it is released; left to the
    // member's own destructor, they would go after it.
    fonts_.clear();
    g_object_unref(pango_);
    g_object_unref(fontMap_);
}

void PageCanvas::setViewport(int width, int height)
{
    // Only stored: the engine learns the size when it asks for the client area or the media
    // features, so it has to be set before layout.
    width_ = width;
    height_ = height;
}

std::optional<std::string> PageCanvas::resolve(const std::string& reference, const std::string& base) const
{
    // An empty `base` stands for the page's own.
    return resolveUrl(base.empty() ? baseUrl_ : base, reference);
}

void PageCanvas::addImage(const std::string& url, const Image& image)
{
    // `url` must be the resolved address that was requested, since `imageFor` looks images up by
    // it. A second image for the same address replaces the first.
    images_[url] = surfaceFromImage(image);
}

cairo_surface_t* PageCanvas::imageFor(const std::string& src, const std::string& base) const
{
    const auto url = resolve(src, base);
    const auto found = url ? images_.find(*url) : images_.end();
    // The surface still belongs to `images_`: callers borrow it and must not destroy it.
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
        // Spaces have to be drawn where they can be seen, as when an underline runs on beneath
        // them; plain upright text can skip them.
        fm->draw_spaces = italic == litehtml::fontStyleItalic || decoration != 0;
    }
    fonts_.push_back(std::move(font));
    // The engine hands this pointer back with each use of the font. It stays valid as the list
    // grows, because only the owning pointers move, until `delete_font` frees the font.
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
    setSourceColor(cairo, color);
    // The text is placed from the bottom of its box: with a bottom of 100, a descent of 4 and an
    // ascent of 12, it is drawn at 84.
    fontOf(font)->draw(cairo, text, pos.x, pos.bottom() - metrics.descent - metrics.ascent);
    cairo_restore(cairo);
}

int PageCanvas::pt_to_px(int pt) const
{
    // Multiplied before dividing, so that the whole-number division loses only the last fraction:
    // 12 pt gives 16 px, and 10 pt gives 13.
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
    // An image that is named but has not arrived gives null, just like no image at all.
    cairo_surface_t* image = marker.image.empty() ? nullptr : imageFor(marker.image, marker.baseurl);
    paintListMarker(cairo, marker, image, marker.font ? fontOf(marker.font) : nullptr);
    cairo_restore(cairo);
}

void PageCanvas::load_image(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, bool)
{
    // A string cannot be built from a null pointer, so a missing source or base becomes an empty
    // one.
    const auto url = resolve(src ? src : "", baseurl ? baseurl : "");
    // Only the first insert of an address succeeds, so it is requested once however often the page
    // names it. It is noted before the request goes out, so a call made from within the request
    // does not ask again.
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
    paintBackground(cairo, bg, bg.image.empty() ? nullptr : imageFor(bg.image, bg.baseurl));
    cairo_restore(cairo);
}

void PageCanvas::draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& borders,
                              const litehtml::position& draw_pos, bool)
{
    auto* cairo = cairoOf(hdc);
    applyClips(cairo);
    paintBorders(cairo, borders, draw_pos);
    cairo_restore(cairo);
}

void PageCanvas::set_caption(const litehtml::tchar_t* caption)
{
    title_ = caption ? caption : "";
}

void PageCanvas::set_base_url(const litehtml::tchar_t* base_url)
{
    if (base_url && *base_url) {
        // A relative base is resolved against the present one; if that fails, or the new base is
        // empty, the present one stays.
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
        // GLib converts whole UTF-8 characters, and the result may differ in length, so it comes
        // in a new buffer that has to be released with `g_free`.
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
    // No drawing context is passed here, so the clip is only noted; each draw call sets it on its
    // own context.
    clips_.push_back(pos);
}

void PageCanvas::del_clip()
{
    // Taking from an empty vector is undefined, so a call without a matching `set_clip` is
    // ignored.
    if (!clips_.empty()) {
        clips_.pop_back();
    }
}

// Saves the context, then narrows it to the overlap of all open clips, since cairo intersects each
// new clip with the one in force: 0 to 100 and 50 to 150 leave 50 to 100. The save happens even
// with no clip open, so every caller must end with exactly one `cairo_restore`.
void PageCanvas::applyClips(cairo_t* cairo) const
{
    cairo_save(cairo);
    for (const auto& clip : clips_) {
        cairo_rectangle(cairo, clip.x, clip.y, clip.width, clip.height);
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
    // Null leaves it to the engine to make its own element for the tag.
    return nullptr;
}

void PageCanvas::get_media_features(litehtml::media_features& media) const
{
    media.type = litehtml::media_type_screen;
    media.width = width_;
    media.height = height_;
    // The viewport passes for the whole screen, so media rules on width and on device width get
    // the same answer.
    media.device_width = width_;
    media.device_height = height_;
    media.color = COLOR_BITS;
    media.monochrome = 0;
    media.color_index = COLOR_INDEX;
    media.resolution = PIXELS_PER_INCH;
}

void PageCanvas::get_language(litehtml::tstring& language, litehtml::tstring& culture) const
{
    // Fixed, with no region part, whatever language the page declares.
    language = "en";
    culture.clear();
}

}  // namespace runtime
