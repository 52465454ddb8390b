#pragma once
/// A web page in a rectangle of the screen. It loads a page by its address through the web client (a web page,
/// or a packaged one as "package:///path"; `file:` and anything else are refused), draws it with its pictures,
/// scrolls by drag and wheel, and reports loads, failures and the navigations its page starts, which a listener
/// may cancel. The host places it above the display tree; it shows only while it is on a stage.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/display/DisplayObject.h"
#include "runtime/input/MouseEvent.h"
#include "runtime/net/HttpClient.h"
#include "runtime/render/Compositor.h"
#include "runtime/web/WebPage.h"
#include "runtime/web/WebViewEvent.h"

namespace runtime {

class WebView : public DisplayObject {
public:
    /// Made with `make`; `http` must outlive it. `viewport` is its place and size in its parent.
    WebView(HttpClient& http, Rect viewport);
    ~WebView() override;

    Rect viewport() const { return {x(), y(), viewportWidth_, viewportHeight_}; }
    void setViewport(Rect viewport);

    /// Starts loading `url`, dropping any page or load before it. Completes, or fails, at a later poll.
    void load(std::string url);
    /// Stops the load under way, if any; the page shown stays.
    void stop();
    bool loading() const { return pageLoad_.pending(); }
    /// The address asked for last, and the title of the page shown.
    const std::string& location() const { return location_; }
    std::string title() const;

    double scrollY() const { return scrollY_; }
    double contentHeight() const;
    void scrollTo(double y);
    void scrollBy(double dy) { scrollTo(scrollY_ + dy); }

    /// The pointer in local units: a drag scrolls, a tap without a drag follows the link under it. The stage's
    /// mouse and wheel events arrive here by themselves.
    void pointerDown(Point local);
    void pointerMove(Point local);
    void pointerUp(Point local);
    /// A wheel turned by `notches` (positive scrolls down).
    void wheel(double notches);

    /// Asks listeners whether the page may go to `url`; loads it unless one cancels.
    void navigate(const std::string& url);

protected:
    void created() override;
    void leftStage() override;
    void drawContent(RenderContext& context) const override;
    Rect contentBounds() const override;
    bool interactive() const override { return true; }

private:
    void pressed(const MouseEvent& event);
    void released(const MouseEvent& event);
    /// Hears the pointer on the whole stage while it is pressed, so that a drag may leave the view.
    void followStage(bool follow);
    void pageArrived(HttpResult& result);
    void requestImage(const std::string& url);
    void changed();

    HttpClient& http_;
    double viewportWidth_;
    double viewportHeight_;
    std::string location_;
    std::unique_ptr<WebPage> page_;
    HttpHandle pageLoad_;
    std::vector<HttpHandle> imageLoads_;
    double scrollY_ = 0;
    std::optional<Point> pressedAt_;
    double scrollAtPress_ = 0;
    bool dragging_ = false;
    Stage* followed_ = nullptr;
    ListenerKey moveKey_;
    ListenerKey upKey_;

    // What was last drawn, kept until the page, the scroll or the scale changes.
    mutable std::shared_ptr<Texture> texture_;
    mutable Compositor* textureOwner_ = nullptr;
    mutable double texturedScale_ = 0;
    mutable bool stale_ = true;
};

}  // namespace runtime
