#include "host/services/WebViewReviews.h"

namespace host {

WebViewReviews::WebViewReviews(runtime::Stage& stage, runtime::HttpClient& http, runtime::Rect rect, OpenLink openLink,
                               std::string address, ServiceLog log)
    : stage_(stage), openLink_(std::move(openLink)), remoteURL_(std::move(address)), log_(std::move(log)),
      webView_(runtime::make<runtime::WebView>(http, rect))
{
    webView_->setName("newsFeed");
    webView_->listen(runtime::WebViewEvents::COMPLETE, owner_.get(), [this] { completed(); });
    webView_->listen(runtime::WebViewEvents::ERROR, owner_.get(), [this] { log_.trace("load error."); });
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
    if (!hidden_) {
        stage_.addChild(webView_);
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
}

void WebViewReviews::hide()
{
    hidden_ = true;
    if (webView_) {
        webView_->removeFromParent();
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
}

}  // namespace host
