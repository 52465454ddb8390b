#include "host/services/WebViewReviews.h"

namespace host {

namespace {

constexpr double STATUS_SIZE = 14;
constexpr std::string_view STATUS_FONT = "Arial";

}  // namespace

WebViewReviews::WebViewReviews(runtime::Stage& stage, runtime::HttpClient& http, runtime::Rect rect, OpenLink openLink,
                               std::string address, std::shared_ptr<const runtime::FontLibrary> fonts, ServiceLog log)
    : stage_(stage), rect_(rect), openLink_(std::move(openLink)), remoteURL_(std::move(address)),
      fonts_(std::move(fonts)), log_(std::move(log)), webView_(runtime::make<runtime::WebView>(http, rect))
{
    webView_->setName("newsFeed");
    webView_->listen(runtime::WebViewEvents::COMPLETE, owner_.get(), [this] { completed(); });
    webView_->listen(runtime::WebViewEvents::ERROR, owner_.get(), [this] { failed(); });
    webView_->listen<runtime::WebViewEvent>(runtime::WebViewEvents::LOCATION_CHANGING, owner_.get(),
                                            [this](runtime::WebViewEvent& event) { navigating(event); });
    webView_->load(remoteURL_);
}

WebViewReviews::~WebViewReviews()
{
    dispose();
}

void WebViewReviews::completed()
{
    if (loaded_) {
        return;
    }
    loaded_ = true;
    if (status_) {
        status_->removeFromParent();
        status_.reset();
    }
    if (!hidden_) {
        stage_.addChild(webView_);
    }
}

void WebViewReviews::failed()
{
    log_.trace("load error.");
    if (!fonts_ || status_ || loaded_) {
        return;
    }
    // The picker's rectangle would otherwise stay empty with no word of why.
    status_ = runtime::make<runtime::TextField>(fonts_);
    status_->setName("txtStatus");
    runtime::TextFormat format;
    format.font = STATUS_FONT;
    format.size = STATUS_SIZE;
    format.bold = true;
    format.color = 0x000000;
    format.align = runtime::TextAlign::Center;
    status_->setDefaultFormat(format);
    status_->setBoxSize({rect_.width, STATUS_SIZE * 2});
    status_->setPosition(rect_.x, rect_.y + (rect_.height - STATUS_SIZE * 2) / 2);
    status_->setMouseEnabled(false);
    status_->setText(NO_CONNECTION);
    if (!hidden_) {
        stage_.addChild(status_);
    }
}

void WebViewReviews::navigating(runtime::WebViewEvent& event)
{
    log_.trace("change:" + event.location);
    if (event.location == remoteURL_) {
        return;
    }
    log_.trace("preventing default.");
    event.preventDefault();
    if (openLink_) {
        openLink_(event.location);
    }
}

void WebViewReviews::show()
{
    hidden_ = false;
    if (loaded_ && webView_) {
        stage_.addChild(webView_);
    }
    if (status_) {
        stage_.addChild(status_);
    }
}

void WebViewReviews::hide()
{
    hidden_ = true;
    if (webView_) {
        webView_->removeFromParent();
    }
    if (status_) {
        status_->removeFromParent();
    }
}

void WebViewReviews::dispose()
{
    if (!webView_) {
        return;
    }
    webView_->offAll(owner_.get());
    webView_->stop();
    webView_->removeFromParent();
    webView_.reset();
    if (status_) {
        status_->removeFromParent();
        status_.reset();
    }
}

}  // namespace host
