/*
 * Shows a web page as a display object: fetches it over HTTP, keeps a scroll position and turns
 * pointer input into scrolling or link taps. A finished load replaces the page, lays it out and
 * posts an event; pictures arrive later and cause a new layout. Whatever alters the visible pixels
 * goes through `changed`, which marks the cached texture stale, and `drawContent` renders the page
 * again only when that cache no longer fits.
 */
#include "runtime/web/WebView.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/RenderContext.h"
#include "runtime/display/Stage.h"

namespace runtime {

namespace {

constexpr std::size_t MAX_PAGE_BYTES = 2 * HttpClientOptions::MEBIBYTE;
constexpr std::size_t MAX_PICTURE_BYTES = 8 * HttpClientOptions::MEBIBYTE;
/// How far the pointer may wander before a press becomes a drag rather than a tap.
constexpr double DRAG_THRESHOLD = 6;
constexpr double WHEEL_STEP = 48;
constexpr int FIRST_ERROR_STATUS = 400;

// Rounds to the nearest whole unit and never goes below zero: 300.5 gives 301, -3.2 gives 0.
int units(double length)
{
    return std::max(0, static_cast<int>(std::lround(length)));
}

}  // namespace

WebView::WebView(HttpClient& http, Rect viewport)
    : http_(http), viewportWidth_(viewport.width), viewportHeight_(viewport.height)
{
    setPosition(viewport.x, viewport.y);
}

WebView::~WebView()
{
    // The stage's listeners capture this view, so they must be gone before it is.
    followStage(false);
}

void WebView::created()
{
    listen<MouseEvent>(MouseEvents::MOUSE_WHEEL, this, [this](MouseEvent& event) { wheel(event.notches); });
    listen<MouseEvent>(MouseEvents::MOUSE_DOWN, this, [this](MouseEvent& event) { pressed(event); });
    // The hand shows over links; the stage reads it as the pointer next moves.
    listen<MouseEvent>(MouseEvents::MOUSE_MOVE, this, [this](MouseEvent& event) {
        const Point local = globalToLocal(event.stagePoint());
        // The page counts from the top of its content, so the scroll is added: y 50 in a view
        // scrolled by 200 is 250 on the page.
        setHandCursor(page_ && !dragging_ && page_->linkAt({local.x, local.y + scrollY_}).has_value());
    });
}

void WebView::leftStage()
{
    followStage(false);
    // Forgetting the press keeps a later release from counting as a tap.
    pressedAt_.reset();
}

void WebView::pressed(const MouseEvent& event)
{
    pointerDown(globalToLocal(event.stagePoint()));
    followStage(true);
}

void WebView::released(const MouseEvent& event)
{
    followStage(false);
    pointerUp(globalToLocal(event.stagePoint()));
}

// Listens on the stage, so a drag goes on when the pointer leaves the view. Old listeners are
// removed first, so two presses in a row leave one pair. The stage is remembered because `stage()`
// may give another one by the time they are removed.
void WebView::followStage(bool follow)
{
    if (followed_) {
        followed_->off(MouseEvents::MOUSE_MOVE, moveKey_);
        followed_->off(MouseEvents::MOUSE_UP, upKey_);
        followed_ = nullptr;
    }
    if (follow && stage()) {
        followed_ = stage();
        moveKey_ = followed_->listen<MouseEvent>(MouseEvents::MOUSE_MOVE, this, [this](MouseEvent& event) {
            pointerMove(globalToLocal(event.stagePoint()));
        });
        upKey_ =
            followed_->listen<MouseEvent>(MouseEvents::MOUSE_UP, this, [this](MouseEvent& event) { released(event); });
    }
}

void WebView::setViewport(Rect viewport)
{
    setPosition(viewport.x, viewport.y);
    if (viewport.width != viewportWidth_ || viewport.height != viewportHeight_) {
        viewportWidth_ = viewport.width;
        viewportHeight_ = viewport.height;
        if (page_) {
            page_->layout(units(viewportWidth_), units(viewportHeight_));
        }
        // The new layout may be shorter, so the scroll is clamped again. The redraw below is
        // needed even if the scroll stays the same, because the size has changed.
        scrollTo(scrollY_);
        changed();
    }
}

std::string WebView::title() const
{
    return page_ ? page_->title() : std::string{};
}

double WebView::contentHeight() const
{
    return page_ ? page_->contentHeight() : 0;
}

// The current page stays on view until the new one has arrived; a failed load leaves it and its
// scroll position alone.
void WebView::load(std::string url)
{
    imageLoads_.clear();
    location_ = std::move(url);
    HttpRequest request = HttpRequest::get(location_);
    request.maxBytes = MAX_PAGE_BYTES;
    request.failOnErrorStatus = true;
    pageLoad_ = http_.send(std::move(request), [this](HttpResult& result) { pageArrived(result); });
}

void WebView::stop()
{
    pageLoad_.cancel();
}

void WebView::pageArrived(HttpResult& result)
{
    // A listener may drop the last hold on this view.
    const auto keep = self<WebView>();
    if (!result.ok()) {
        WebViewEvent failed(WebViewEvents::ERROR, location_, result.reason);
        post(failed);
        return;
    }
    if (result.response.status >= FIRST_ERROR_STATUS) {
        WebViewEvent failed(WebViewEvents::ERROR, location_,
                            "the server answered " + std::to_string(result.response.status));
        post(failed);
        return;
    }
    // Relative links resolve against the address the response reports, and against the requested
    // one only when that is empty.
    const std::string& address = result.response.url.empty() ? location_ : result.response.url;
    page_ = std::make_unique<WebPage>(result.response.body, address,
                                      [this](const std::string& picture) { requestImage(picture); });
    page_->layout(units(viewportWidth_), units(viewportHeight_));
    scrollY_ = 0;
    changed();
    // Posted last, so listeners find the new page laid out, with its title and height ready.
    WebViewEvent loaded(WebViewEvents::COMPLETE, location_);
    post(loaded);
}

void WebView::requestImage(const std::string& url)
{
    HttpRequest request = HttpRequest::get(url);
    request.maxBytes = MAX_PICTURE_BYTES;
    request.failOnErrorStatus = true;
    // Pictures a page names are shown when they come and simply left out when they fail.
    imageLoads_.push_back(http_.send(std::move(request), [this, url](HttpResult& result) {
        if (!result.ok() || !page_) {
            return;
        }
        const auto& body = result.response.body;
        auto image = decodeImage({reinterpret_cast<const std::uint8_t*>(body.data()), body.size()});
        if (image) {
            page_->addImage(url, *image);
            // The picture may have changed the content height, so the old scroll position is
            // clamped to the new range.
            scrollTo(scrollY_);
            changed();
        }
    }));
}

void WebView::scrollTo(double y)
{
    // Content 1000 high in a view of 400 scrolls to 600 at most. Shorter content, or no page at
    // all, gives a limit of 0.
    const double limit = std::max(0.0, contentHeight() - viewportHeight_);
    const double clamped = std::clamp(y, 0.0, limit);
    if (clamped != scrollY_) {
        scrollY_ = clamped;
        changed();
    }
}

void WebView::pointerDown(Point local)
{
    pressedAt_ = local;
    scrollAtPress_ = scrollY_;
    dragging_ = false;
}

void WebView::pointerMove(Point local)
{
    if (!pressedAt_) {
        return;
    }
    // Once past the threshold the gesture stays a drag until release, even if the pointer comes
    // back. A distance of exactly 6 is still a tap.
    if (!dragging_ && (local - *pressedAt_).length() > DRAG_THRESHOLD) {
        dragging_ = true;
    }
    if (dragging_) {
        // Measured from the press, not the last move, so clamping at an end adds up no error:
        // pressed at y 300 with scroll 200, a pointer at 250 asks for 250.
        scrollTo(scrollAtPress_ - (local.y - pressedAt_->y));
    }
}

void WebView::pointerUp(Point local)
{
    // Must be read before the two resets below wipe the gesture.
    const bool tapped = pressedAt_ && !dragging_;
    pressedAt_.reset();
    dragging_ = false;
    if (!tapped || !page_) {
        return;
    }
    if (const auto link = page_->linkAt({local.x, local.y + scrollY_})) {
        navigate(*link);
    }
}

void WebView::wheel(double notches)
{
    scrollBy(notches * WHEEL_STEP);
}

void WebView::navigate(const std::string& url)
{
    const auto keep = self<WebView>();
    WebViewEvent changing(WebViewEvents::LOCATION_CHANGING, url);
    post(changing);
    // A listener can keep the view where it is by preventing the default, so the event is checked
    // only after posting.
    if (!changing.defaultPrevented()) {
        load(url);
    }
}

void WebView::changed()
{
    // Asking for a redraw alone would show the old texture again; the flag makes `drawContent`
    // render anew.
    stale_ = true;
    invalidate();
}

Rect WebView::contentBounds() const
{
    return {0, 0, viewportWidth_, viewportHeight_};
}

void WebView::drawContent(RenderContext& context) const
{
    if (!page_) {
        return;
    }
    const double scale = context.pixelScale();
    // A texture belongs to the compositor that made it and fits one scale, so a change of either
    // rebuilds it, as does stale content.
    if (stale_ || !texture_ || textureOwner_ != &context.compositor() || scale != texturedScale_) {
        const Image pixels = page_->render(scrollY_, scale);
        // Returning here leaves `stale_` as it was and caches nothing, so a later draw tries
        // again.
        if (pixels.empty()) {
            return;
        }
        texture_ = context.compositor().createTexture(pixels);
        textureOwner_ = &context.compositor();
        texturedScale_ = scale;
        stale_ = false;
    }
    const Rect source{0, 0, static_cast<double>(texture_->width()), static_cast<double>(texture_->height())};
    // The image was rounded up to whole pixels, so its size is converted back to keep pixels one
    // to one: 301 units at 1.5 make 452 pixels, drawn 301.33 wide.
    const Rect destination{0, 0, texture_->width() / scale, texture_->height() / scale};
    context.drawTexture(*texture_, source, destination);
}

}  // namespace runtime
