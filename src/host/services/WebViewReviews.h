#pragma once
/// The web panel of the game picker: a page (the publisher's news feed) in a rectangle of the picker, shown once
/// it has loaded unless its owner hides it. Links followed in it open outside the app; only its own address
/// loads inside it. A page that cannot load leaves a line in the rectangle asking the player to check the
/// connection.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "host/core/IDisplayServices.h"
#include "host/services/ServiceLog.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"
#include "runtime/web/WebView.h"

namespace host {

class WebViewReviews : public IWebViewReviews {
public:
    using OpenLink = std::function<void(std::string_view link)>;

    static constexpr std::string_view NO_CONNECTION = "Please check your internet connection.";

    /// Starts loading `address` at once; `stage` and `http` must outlive the panel. Without `fonts` a failed load
    /// shows no line.
    WebViewReviews(runtime::Stage& stage, runtime::HttpClient& http, runtime::Rect rect, OpenLink openLink,
                   std::string address, std::shared_ptr<const runtime::FontLibrary> fonts, ServiceLog log);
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
    /// The line that a failed load leaves, or null before one.
    runtime::TextField* statusLine() const { return status_.get(); }

private:
    void completed();
    void failed();
    void navigating(runtime::WebViewEvent& event);

    runtime::Stage& stage_;
    runtime::Rect rect_;
    OpenLink openLink_;
    std::string remoteURL_;
    std::shared_ptr<const runtime::FontLibrary> fonts_;
    ServiceLog log_;
    runtime::Ref<runtime::Object> owner_ = runtime::make<runtime::Object>();
    runtime::Ref<runtime::WebView> webView_;
    runtime::Ref<runtime::TextField> status_;
    bool loaded_ = false;
    bool hidden_ = false;
};

}  // namespace host
