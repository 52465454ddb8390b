#pragma once
/// What the HTML engine draws with and asks of its surroundings: fonts and text through Pango, boxes, borders and
/// pictures through cairo, the viewport, and the pictures a page names, which it asks its owner to fetch.
/// Page units are CSS pixels; the cairo context it is handed carries the scale to device pixels.

#include <litehtml.h>
#include <pango/pangocairo.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "runtime/display/CairoImage.h"
#include "runtime/web/PageFont.h"

namespace runtime {

/// Final: the engine's interface has no virtual destructor, so nothing may be deleted through it.
class PageCanvas final : public litehtml::document_container {
public:
    /// Asked once for each resolved picture address that the page names.
    using ImageRequest = std::function<void(const std::string& url)>;

    PageCanvas(std::string baseUrl, ImageRequest requestImage);
    ~PageCanvas();
    PageCanvas(const PageCanvas&) = delete;
    PageCanvas& operator=(const PageCanvas&) = delete;

    void setViewport(int width, int height);
    /// A picture has arrived; the page must be laid out again for its size to count.
    void addImage(const std::string& url, const Image& image);

    const std::string& title() const { return title_; }
    const std::string& baseUrl() const { return baseUrl_; }
    /// `reference` resolved against the page; nothing when it cannot be.
    std::optional<std::string> resolve(const std::string& reference, const std::string& base = {}) const;

    litehtml::uint_ptr create_font(const litehtml::tchar_t* faceName, int size, int weight, litehtml::font_style italic,
                                   unsigned int decoration, litehtml::font_metrics* fm) override;
    void delete_font(litehtml::uint_ptr font) override;
    int text_width(const litehtml::tchar_t* text, litehtml::uint_ptr font) override;
    void draw_text(litehtml::uint_ptr hdc, const litehtml::tchar_t* text, litehtml::uint_ptr font,
                   litehtml::web_color color, const litehtml::position& pos) override;
    int pt_to_px(int pt) const override;
    int get_default_font_size() const override;
    const litehtml::tchar_t* get_default_font_name() const override;
    void draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& marker) override;
    void load_image(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, bool redraw_on_ready) override;
    void get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, litehtml::size& sz) override;
    void draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& bg) override;
    void draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& borders, const litehtml::position& draw_pos,
                      bool root) override;
    void set_caption(const litehtml::tchar_t* caption) override;
    void set_base_url(const litehtml::tchar_t* base_url) override;
    void link(const std::shared_ptr<litehtml::document>& doc, const litehtml::element::ptr& el) override;
    void on_anchor_click(const litehtml::tchar_t* url, const litehtml::element::ptr& el) override;
    void set_cursor(const litehtml::tchar_t* cursor) override;
    void transform_text(litehtml::tstring& text, litehtml::text_transform tt) override;
    void import_css(litehtml::tstring& text, const litehtml::tstring& url, litehtml::tstring& baseurl) override;
    void set_clip(const litehtml::position& pos, const litehtml::border_radiuses& bdr_radius, bool valid_x,
                  bool valid_y) override;
    void del_clip() override;
    void get_client_rect(litehtml::position& client) const override;
    std::shared_ptr<litehtml::element> create_element(const litehtml::tchar_t* tag_name,
                                                      const litehtml::string_map& attributes,
                                                      const std::shared_ptr<litehtml::document>& doc) override;
    void get_media_features(litehtml::media_features& media) const override;
    void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override;

private:
    /// Saves the cairo state and limits drawing to the engine's current clips; `restore` undoes both.
    void applyClips(cairo_t* cairo) const;
    cairo_surface_t* imageFor(const std::string& src, const std::string& base) const;

    std::string baseUrl_;
    ImageRequest requestImage_;
    PangoFontMap* fontMap_ = nullptr;
    PangoContext* pango_ = nullptr;
    std::vector<std::unique_ptr<PageFont>> fonts_;
    std::map<std::string, CairoSurface> images_;
    std::set<std::string> requested_;
    std::vector<litehtml::position> clips_;
    std::string title_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace runtime
