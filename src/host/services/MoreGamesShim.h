#pragma once
/// The more-games page: a full-screen page of the publisher's more-games service listing its other apps, or,
/// where the context has no such service or setting `loc` asks for it, a packaged picture. The page stays grey
/// with "Loading..." until the web page has loaded, and then the web page covers it, as the page's topmost
/// child, so that it comes and goes with the page. Links in the page open outside the app; navigating to a
/// close address closes it. Whenever no web page covers it (while loading, after a load error, in picture mode)
/// a tap anywhere closes it. Taking it off the stage releases its web view.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "host/services/ServiceLog.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Sprite.h"
#include "runtime/net/HttpClient.h"
#include "runtime/storage/PackagedFiles.h"
#include "runtime/text/TextField.h"
#include "runtime/web/WebView.h"

namespace host {

/// What the page learns from its context and settings.
struct MoreGamesOptions {
    std::string platformName;
    /// The context's more-games service; empty when it has none.
    std::string moreGamesBaseURL;
    std::optional<std::string> developer;
    /// False where the context has no more-games service.
    bool useMoreGames = true;
    /// Setting `loc` "true": the packaged picture even where there is a service.
    bool localPicture = false;
    /// In the "gpu" render mode the page leaves the context's vertical offset free above and below.
    int inset = 0;
    /// Setting `stg` "noScaleForced": the picture is scaled to the stage.
    bool scaleToStage = false;
    bool landscape = true;
};

/// What the page does with the outside world.
struct MoreGamesPorts {
    runtime::HttpClient& http;
    const runtime::PackagedFiles& package;
    std::shared_ptr<const runtime::FontLibrary> fonts;
    /// Statistic 3, each time the page is shown.
    std::function<void()> reportOpen;
    /// Opens a link outside the app, by the rules of the distribution context.
    std::function<void(std::string_view link)> openLink;
    ServiceLog log;
};

class MoreGamesShim : public runtime::Sprite {
public:
    static constexpr double VERSION = 2;
    static constexpr std::uint32_t BACKGROUND = 0xF3F3F3;
    static constexpr std::string_view LOADING = "Loading...";
    static constexpr std::string_view NO_CONNECTION =
        "This feature requires an internet connection.\nPlease use your back button to return to the game.";
    static constexpr std::string_view PICTURE_LANDSCAPE = "moregamesL.jpg";
    static constexpr std::string_view PICTURE_PORTRAIT = "moregamesP.jpg";

    /// `close` is run by the page; `baseUrl`, when not empty, stands for the context's service address.
    MoreGamesShim(runtime::Rect rect, std::function<void()> close, MoreGamesOptions options, MoreGamesPorts ports,
                  std::string gameId, const std::string& baseUrl = {});
    ~MoreGamesShim() override;

    const std::string& remoteURL() const { return remoteURL_; }
    const runtime::Rect& pageRect() const { return page_; }
    runtime::WebView* webView() const { return webView_.get(); }
    bool webViewAttached() const { return webView_ && webView_->onStage(); }
    const runtime::TextField* status() const { return status_.get(); }
    bool pictureMode() const { return options_.localPicture || !options_.useMoreGames; }
    /// Detaches and drops the web view and stops listening.
    void dispose();

protected:
    void created() override;
    void enteredStage() override;
    void leftStage() override;

private:
    void showPicture();
    void loadPage();
    void loadFailed();
    void loaded();
    void navigating(runtime::WebViewEvent& event);
    void tapped();
    /// Stops the web view and every listener without touching the display tree, which may be going.
    void release();

    std::function<void()> close_;
    MoreGamesOptions options_;
    MoreGamesPorts ports_;
    std::string gameId_;
    runtime::Rect page_;
    std::string remoteURL_;
    runtime::Ref<runtime::WebView> webView_;
    runtime::Ref<runtime::TextField> status_;
    runtime::Ref<runtime::Bitmap> picture_;
    bool shown_ = false;
    bool hadError_ = false;
    bool listeningForLoad_ = false;
};

}  // namespace host
