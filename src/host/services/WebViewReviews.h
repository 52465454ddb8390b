#pragma once
/// The web panel of the game picker: a page (the publisher's news feed) in a rectangle of the picker, shown once
/// it has loaded unless its owner hides it. Links followed in it open outside the app; only its own address
/// loads inside it.

#include <functional>
#include <string>
#include <string_view>

#include "host/core/IDisplayServices.h"
#include "host/services/ServiceLog.h"
#include "runtime/display/Stage.h"
#include "runtime/web/WebView.h"

namespace host {

class WebViewReviews : public IWebViewReviews {
public:
    using OpenLink = std::function<void(std::string_view link)>;

    /// Starts loading `address` at once; `stage` and `http` must outlive the panel.
    WebViewReviews(runtime::Stage& stage, runtime::HttpClient& http, runtime::Rect rect, OpenLink openLink,
                   std::string address, ServiceLog log);
    ~WebViewReviews() override;
    WebViewReviews(const WebViewReviews&) = delete;
    WebViewReviews& operator=(const WebViewReviews&) = delete;

    void show() override;
    void hide() override;
    void dispose();

    const std::string& remoteURL() const { return remoteURL_; }
    runtime::WebView* webView() const { return webView_.get(); }
    bool attached() const { return webView_ && webView_->onStage(); }
    bool loaded() const { return loaded_; }

private:
    void completed();
    void navigating(runtime::WebViewEvent& event);

    runtime::Stage& stage_;
    OpenLink openLink_;
    std::string remoteURL_;
    ServiceLog log_;
    runtime::Ref<runtime::Object> owner_ = runtime::make<runtime::Object>();
    runtime::Ref<runtime::WebView> webView_;
    bool loaded_ = false;
    bool hidden_ = false;
};

}  // namespace host
