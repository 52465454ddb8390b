/*
 * Parses a page once, lays it out for a viewport and draws any scrolled stretch of it into a fresh
 * image. The engine document does the work and calls back into the canvas for fonts, pictures and
 * painting. Layout has to come before rendering, since the stored viewport size fixes the image
 * size.
 */
#include "runtime/web/WebPage.h"

#include <cmath>
#include <cstring>

#include "runtime/web/WebStyle.h"

namespace runtime {

// The canvas is built from the member `url_`, because the parameter has been moved from by then;
// `url_` must stay declared before `canvas_`.
WebPage::WebPage(const std::string& html, std::string url, PageCanvas::ImageRequest requestImage)
    : url_(std::move(url)), canvas_(std::make_unique<PageCanvas>(url_, std::move(requestImage))),
      context_(std::make_unique<litehtml::context>())
{
    // The default rules must be in the context before parsing, as the document takes its styles
    // from there.
    context_->load_master_stylesheet(std::string(defaultStyleSheet()).c_str());
    document_ = litehtml::document::createFromUTF8(html.c_str(), canvas_.get(), context_.get());
}

WebPage::~WebPage()
{
    // The document calls back into the canvas as it goes (to free its fonts), so it goes first.
    document_.reset();
}

void WebPage::layout(int width, int height)
{
    width_ = width;
    height_ = height;
    canvas_->setViewport(width, height);
    if (document_) {
        // The viewport is set first because the media queries re-evaluated here ask the canvas for
        // it.
        document_->media_changed();
        document_->render(width);
    }
}

int WebPage::contentHeight() const
{
    return document_ ? std::max(height_, document_->height()) : height_;
}

void WebPage::addImage(const std::string& url, const Image& image)
{
    canvas_->addImage(url, image);
    // Before the first layout the width is 0, so the picture is only stored.
    if (width_ > 0) {
        layout(width_, height_);
    }
}

Image WebPage::render(double scrollY, double pixelScale) const
{
    const int pixelWidth = static_cast<int>(std::ceil(width_ * pixelScale));
    const int pixelHeight = static_cast<int>(std::ceil(height_ * pixelScale));
    if (pixelWidth <= 0 || pixelHeight <= 0) {
        return {};
    }
    CairoSurface surface{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixelWidth, pixelHeight)};
    Cairo cairo{cairo_create(surface.get())};
    // Pages without a background of their own are white, as in a browser.
    cairo_set_source_rgb(cairo.get(), 1, 1, 1);
    cairo_paint(cairo.get());
    cairo_scale(cairo.get(), pixelScale, pixelScale);
    if (document_) {
        const int top = static_cast<int>(std::floor(scrollY));
        // One extra row covers a fractional scroll: at 10.5 with height 100 the view ends at
        // 110.5, and the clip runs from 10 to 111.
        const litehtml::position clip(0, top, width_, height_ + 1);
        cairo_translate(cairo.get(), 0, -scrollY);
        document_->draw(reinterpret_cast<litehtml::uint_ptr>(cairo.get()), 0, 0, &clip);
    }
    cairo_destroy(cairo.release());
    return imageFromSurface(surface.get());
}

std::optional<std::string> WebPage::linkAt(Point point) const
{
    if (!document_ || !document_->root()) {
        return std::nullopt;
    }
    const int x = static_cast<int>(std::floor(point.x));
    const int y = static_cast<int>(std::floor(point.y));
    // The innermost element may be text or a span inside the link, so the search climbs through
    // the parents.
    for (auto element = document_->root()->get_element_by_point(x, y, x, y); element; element = element->parent()) {
        const char* tag = element->get_tagName();
        const char* href = element->get_attr("href");
        if (tag && std::strcmp(tag, "a") == 0 && href) {
            return canvas_->resolve(href);
        }
    }
    return std::nullopt;
}

}  // namespace runtime
