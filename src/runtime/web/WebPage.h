#pragma once
/// One web page, laid out and drawn apart from any stage: the parsed document at a width, its height, its
/// pictures as they arrive, the link at a point, and the pixels of any stretch of it at any scale.

#include <litehtml.h>

#include <memory>
#include <optional>
#include <string>

#include "runtime/render/Geometry.h"
#include "runtime/render/Image.h"
#include "runtime/web/PageCanvas.h"

namespace runtime {

class WebPage {
public:
    /// Parses `html` as the page at `url`; each picture it names is asked of `requestImage` once, with its
    /// resolved address, the first time the page is laid out.
    WebPage(const std::string& html, std::string url, PageCanvas::ImageRequest requestImage);
    ~WebPage();
    WebPage(const WebPage&) = delete;
    WebPage& operator=(const WebPage&) = delete;

    const std::string& url() const { return url_; }
    const std::string& title() const { return canvas_->title(); }

    /// Lays the page out for a viewport of that size, in page units.
    void layout(int width, int height);
    /// The laid-out content's height; at least the viewport's.
    int contentHeight() const;

    /// A picture the page asked for has arrived; lays the page out again.
    void addImage(const std::string& url, const Image& image);

    /// The pixels of the viewport scrolled down by `scrollY`, at `pixelScale` device pixels to a page unit.
    Image render(double scrollY, double pixelScale) const;
    /// The resolved address of the link under `point` (page units, from the top of the content).
    std::optional<std::string> linkAt(Point point) const;

private:
    std::string url_;
    std::unique_ptr<PageCanvas> canvas_;
    std::unique_ptr<litehtml::context> context_;
    litehtml::document::ptr document_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace runtime
