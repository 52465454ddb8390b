#include "host/services/MoreGamesShim.h"

#include <algorithm>
#include <array>
#include <cctype>

#include <fmt/format.h>

#include "host/services/MoreGamesAddress.h"
#include "host/services/PackagedPicture.h"
#include "runtime/display/Stage.h"
#include "runtime/input/MouseEvent.h"

namespace host {

namespace {

constexpr double STATUS_SIZE = 14;
constexpr std::string_view STATUS_FONT = "Arial";
constexpr runtime::Size LANDSCAPE_DESIGN{1024, 600};
constexpr runtime::Size PORTRAIT_DESIGN{600, 1024};

bool isCloseAddress(std::string_view target)
{
    std::string lower(target);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    static constexpr std::array<std::string_view, 3> CLOSE = {"http://wrapper.close", "http://wrapper.close/",
                                                              "wrapper://close/"};
    return std::find(CLOSE.begin(), CLOSE.end(), lower) != CLOSE.end();
}

}  // namespace

MoreGamesShim::MoreGamesShim(runtime::Rect rect, std::function<void()> close, MoreGamesOptions options,
                             MoreGamesPorts ports, std::string gameId, const std::string& baseUrl)
    : close_(std::move(close)), options_(std::move(options)), ports_(std::move(ports)),
      gameId_(std::move(gameId)), page_{rect.x, rect.y + options_.inset, rect.width, rect.height - 2.0 * options_.inset}
{
    const std::string base = baseUrl.empty() ? options_.moreGamesBaseURL : baseUrl;
    remoteURL_ = moreGamesAddress(base, options_.platformName, gameId_, options_.developer);
    ports_.log.debug(fmt::format("Web rect:({}, {}, {}, {})", page_.x, page_.y, page_.width, page_.height));
    ports_.log.debug("MoreGames URL: " + remoteURL_);
}

MoreGamesShim::~MoreGamesShim() = default;

void MoreGamesShim::created()
{
    Sprite::created();
    setName("moreGamesPage");
    graphics().beginFill(BACKGROUND);
    graphics().drawRect(page_.x, page_.y, page_.width, page_.height);
    graphics().endFill();

    webView_ = runtime::make<runtime::WebView>(ports_.http, page_);
    status_ = runtime::make<runtime::TextField>(ports_.fonts);
    status_->setName("txtStatus");
    status_->setMultiline(true);
    status_->setWordWrap(true);
    runtime::TextFormat format;
    format.font = STATUS_FONT;
    format.size = STATUS_SIZE;
    format.bold = true;
    format.align = runtime::TextAlign::Center;
    status_->setDefaultFormat(format);
    status_->setBoxSize({page_.width, page_.height / 2});
    status_->setPosition(page_.x, page_.y + page_.height / 2);
    addChild(status_);
    on(runtime::MouseEvents::CLICK, this, &MoreGamesShim::tapped);
}

void MoreGamesShim::enteredStage()
{
    Sprite::enteredStage();
    if (shown_) {
        return;
    }
    shown_ = true;
    if (pictureMode()) {
        showPicture();
    } else {
        loadPage();
    }
    if (ports_.reportOpen) {
        ports_.reportOpen();
    }
}

void MoreGamesShim::leftStage()
{
    Sprite::leftStage();
    if (shown_) {
        release();
    }
}

void MoreGamesShim::showPicture()
{
    if (options_.scaleToStage && stage()) {
        const auto design = options_.landscape ? LANDSCAPE_DESIGN : PORTRAIT_DESIGN;
        setScaleX(stage()->stageWidth() / design.width);
        setScaleY(stage()->stageHeight() / design.height);
    }
    picture_ = runtime::make<runtime::Bitmap>(
        packagedPicture(ports_.package, options_.landscape ? PICTURE_LANDSCAPE : PICTURE_PORTRAIT), true);
    picture_->setName("moreGamesPicture");
    addChild(picture_);
}

void MoreGamesShim::loadPage()
{
    webView_->listen<runtime::WebViewEvent>(runtime::WebViewEvents::ERROR, this,
                                            [this](runtime::WebViewEvent&) { loadFailed(); });
    webView_->listen<runtime::WebViewEvent>(runtime::WebViewEvents::COMPLETE, this,
                                            [this](runtime::WebViewEvent&) { loaded(); });
    webView_->listen<runtime::WebViewEvent>(runtime::WebViewEvents::LOCATION_CHANGING, this,
                                            [this](runtime::WebViewEvent& event) { navigating(event); });
    listeningForLoad_ = true;
    status_->setText(LOADING);
    hadError_ = false;
    webView_->load(remoteURL_);
}

void MoreGamesShim::loadFailed()
{
    hadError_ = true;
    ports_.log.debug("load error on more games page.");
    status_->setText(NO_CONNECTION);
}

void MoreGamesShim::loaded()
{
    ports_.log.debug("load complete with page title:" + webView_->title());
    ports_.log.debug("load complete with location:" + webView_->location());
    if (!onStage() || !listeningForLoad_) {
        return;
    }
    listeningForLoad_ = false;
    if (!hadError_) {
        addChild(webView_);
    }
}

void MoreGamesShim::navigating(runtime::WebViewEvent& event)
{
    if (isCloseAddress(event.location)) {
        event.preventDefault();
        close_();
        return;
    }
    if (event.location != remoteURL_) {
        event.preventDefault();
        if (ports_.openLink) {
            ports_.openLink(event.location);
        }
    }
}

void MoreGamesShim::tapped()
{
    // A page that no web page covers is only a way back.
    if (!webViewAttached() && close_) {
        close_();
    }
}

void MoreGamesShim::release()
{
    off(runtime::MouseEvents::CLICK, this, &MoreGamesShim::tapped);
    if (webView_) {
        webView_->offAll(this);
        webView_->stop();
        webView_.reset();
    }
}

void MoreGamesShim::dispose()
{
    if (webView_) {
        webView_->removeFromParent();
    }
    release();
}

}  // namespace host
