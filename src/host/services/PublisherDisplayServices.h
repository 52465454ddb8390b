#pragma once
/// What the hub and the game host put on the stage for the publisher: house-advert boxes, the picker's news
/// panel, the daily level update and the more-games page. Each is made when the hub asks, from the context and
/// settings of that moment.

#include <functional>
#include <memory>
#include <string>

#include "host/core/ALSettings.h"
#include "host/core/AppContext.h"
#include "host/core/FileStorage.h"
#include "host/core/IDisplayServices.h"
#include "host/core/IGameDataAPI.h"
#include "host/services/ServiceLog.h"
#include "host/services/ServiceRuntime.h"
#include "runtime/storage/AppStorage.h"

namespace host {

/// What of the host the display services read when they make something; it all outlives them.
struct DisplayHostParts {
    const ALSettings& settings;
    const FileStorage& files;
    /// "landscape" or "portrait", and the render mode, as start-up settles them.
    const std::string& orientation;
    const std::string& renderMode;
    /// The statistics service, which start-up makes later than some of these are made.
    std::function<IGameDataAPI*()> gameData;
};

class PublisherDisplayServices {
public:
    static constexpr std::string_view NO_SCALE_FORCED = "noScaleForced";

    PublisherDisplayServices(ServiceRuntime runtime, DisplayHostParts host, ServiceLog log);

    std::unique_ptr<IInGameAd> makeInGameAd(const AppContext& context, const std::string& feedId);
    std::unique_ptr<IWebViewReviews> makeWebView(const AppContext& context, runtime::Rect area,
                                                 const std::string& address);
    std::unique_ptr<IDailyLevelUpdater> makeDailyUpdater(const std::string& gameName, std::function<void()> done);
    runtime::Ref<runtime::DisplayObject> makeMoreGamesPage(const AppContext& context, runtime::Rect area,
                                                           std::function<void()> close, const std::string& newBaseUrl);

private:
    void logStat(int stat, std::string_view data = {}) const;
    /// Opens `link` outside the app by the context's rules.
    static void open(const AppContext& context, std::string_view link);
    bool landscape() const { return host_.orientation != "portrait"; }

    ServiceRuntime runtime_;
    DisplayHostParts host_;
    ServiceLog log_;
    runtime::AppStorage downloads_;
};

}  // namespace host
