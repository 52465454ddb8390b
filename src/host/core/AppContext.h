#pragma once
/// The distribution context of a run: which store or device maker this build serves, and with it the platform
/// number and name the host reports, the link opener, the store links of the publisher's other packages, the
/// default store link, the more-games and advert addresses and a few flags. Start-up makes exactly one, from
/// setting `ctx`, and keeps it for the whole run.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/AppPurchasePageLinks.h"
#include "host/core/IURLHandler.h"
#include "host/core/URLHandler.h"

namespace host {

class ALSettings;

/// The size of the first window, which only the desktop context takes from settings `wid` and `hei`.
struct WindowSize {
    int width = 0;
    int height = 0;
};

class AppContext {
public:
    static constexpr std::string_view NO_DEFAULT_LINK = "NA";
    static constexpr std::string_view DIRECT_LINKS_FILE = "directLinks.xml";

    /// The context that setting `ctx` names (unset or unknown: the desktop one), with the debug line that
    /// announces it.
    static std::unique_ptr<AppContext> fromSetting(const ALSettings& settings, URLHandlerPorts ports,
                                                   std::string* debugLine = nullptr);

    int platform = 2;
    std::shared_ptr<IURLHandler> urlHandler;
    int yOffset = 0;
    bool wrapperTapToResume = false;
    bool skipSplash = false;
    bool testing = false;
    bool useMoreGames = true;
    std::optional<std::string> developer;
    std::string moreGamesBaseURL;
    std::vector<AppPurchasePageLinks> directLinks;
    std::string inGameAdURL;
    std::string localAdURL;
    std::string defaultDirectLink = std::string(NO_DEFAULT_LINK);
    std::optional<WindowSize> windowSize;

    std::string getPlatformName() const;

    /// Reads the store link file's text into `directLinks`: the rows of this platform's element, in order. Answers
    /// the debug lines to write, in order; a file that does not parse leaves the links empty.
    std::vector<std::string> readDirectLinks(std::string_view xml, std::string_view applicationId);
    /// The store page of `packageName`: its first row, or nothing.
    const AppPurchasePageLinks* findDirectLink(std::string_view packageName) const;
    /// The default store page of `packageName`, or nothing when the context has no default link prefix.
    std::optional<std::string> defaultStoreLink(std::string_view packageName, std::string_view applicationId) const;

private:
    bool referrerInLinks_ = false;
};

/// The referrer that store links carry: "&referrer=utm_source%3D" and the application id, encoded.
std::string referrerSuffix(std::string_view applicationId);

}  // namespace host
