/*
 * Makes the publisher's stage pieces, handing each to its caller and keeping none of them. The
 * make methods read the settings and orientation they need at the call and pack them with the
 * shared stage, network and log. Statistics and link clicks come back here through callbacks:
 * logStat looks up the statistics service at the moment of use, and open goes through the
 * context's link handler. Those callbacks hold this object or the context by reference, so both
 * must outlive the pieces made with them.
 */
#include "host/services/PublisherDisplayServices.h"

#include "host/core/BuildValues.h"
#include "host/core/SimpleURL.h"
#include "host/services/DailyLevelUpdater.h"
#include "host/services/InGameAd.h"
#include "host/services/MoreGamesShim.h"
#include "host/services/PublisherServices.h"
#include "host/services/WebViewReviews.h"

namespace host {

namespace {

// The reference stage sizes for advert scaling; the orientation picks one of the two.
constexpr runtime::Size LANDSCAPE_DESIGN{1024, 600};
constexpr runtime::Size PORTRAIT_DESIGN{600, 1024};
constexpr std::string_view GPU_RENDER_MODE = "gpu";

}  // namespace

// Members are built in the order the class declares them, so downloads_ can read host_.files here.
// Declaring it above host_ would make it read a member that is not built yet.
PublisherDisplayServices::PublisherDisplayServices(ServiceRuntime runtime, DisplayHostParts host, ServiceLog log)
    : runtime_(std::move(runtime)), host_(std::move(host)), log_(std::move(log)),
      downloads_(host_.files.getStorageDirectory())
{
}

void PublisherDisplayServices::logStat(int stat, std::string_view data) const
{
    // The getter may be unset and the service may not exist yet, so it is asked for at each
    // statistic; keeping an early null would silence all later ones.
    auto* gameData = host_.gameData ? host_.gameData() : nullptr;
    if (!gameData) {
        return;
    }
    try {
        gameData->logStat(stat, data);
    } catch (const std::exception& error) {
        // Before start-up has readied the statistics, a statistic is dropped.
        log_.trace(error.what());
    }
}

void PublisherDisplayServices::open(const AppContext& context, std::string_view link)
{
    // Without a handler in the context the link is dropped silently.
    if (context.urlHandler) {
        context.urlHandler->handleURL(SimpleURL::parseString(link));
    }
}

std::unique_ptr<IInGameAd> PublisherDisplayServices::makeInGameAd(const AppContext& context, const std::string& feedId)
{
    AdvertPorts ports{runtime_.http,
                      [this](std::string_view id) { logStat(IGameDataAPI::STAT_ADVERT_FOLLOW, id); },
                      [this] { logStat(IGameDataAPI::STAT_ADVERT_VIEW); },
                      [&context](std::string_view link) { open(context, link); },
                      host_.settings.number("ads", 1),
                      log_};
    // Both factors stay 1 unless the setting asks for scaling. Width and height are then scaled
    // apart: a landscape stage of 1280 by 600 gives 1.25 and 1, so the proportions can change.
    double scaleX = 1;
    double scaleY = 1;
    if (host_.settings.is("stg", NO_SCALE_FORCED)) {
        const auto design = landscape() ? LANDSCAPE_DESIGN : PORTRAIT_DESIGN;
        scaleX = runtime_.stage.stageWidth() / design.width;
        scaleY = runtime_.stage.stageHeight() / design.height;
    }
    return std::make_unique<InGameAd>(runtime_.stage,
                                      AdvertSources{context.inGameAdURL, context.localAdURL, context.useMoreGames},
                                      feedId, std::move(ports), scaleX, scaleY);
}

std::unique_ptr<IWebViewReviews> PublisherDisplayServices::makeWebView(const AppContext& context, runtime::Rect area,
                                                                       const std::string& address)
{
    return std::make_unique<WebViewReviews>(
        runtime_.stage, runtime_.http, area, [&context](std::string_view link) { open(context, link); }, address,
        runtime_.fonts, log_);
}

std::unique_ptr<IDailyLevelUpdater> PublisherDisplayServices::makeDailyUpdater(const std::string& gameName,
                                                                               std::function<void()> done)
{
    // The server address is the empty text when the build names none. The files go through
    // downloads_, the storage opened once in the constructor.
    DailyLevelUpdater::Setup setup{runtime_.stage,
                                   runtime_.http,
                                   runtime_.scheduler,
                                   runtime_.random,
                                   runtime_.package,
                                   DailyFiles{downloads_, storedFileName},
                                   serviceAddress(host_.settings, BuildValues::GAME_DATA_SERVER),
                                   log_};
    return std::make_unique<DailyLevelUpdater>(std::move(setup), gameName, std::move(done));
}

runtime::Ref<runtime::DisplayObject> PublisherDisplayServices::makeMoreGamesPage(const AppContext& context,
                                                                                 runtime::Rect area,
                                                                                 std::function<void()> close,
                                                                                 const std::string& newBaseUrl)
{
    MoreGamesOptions options;
    options.platformName = context.getPlatformName();
    options.moreGamesBaseURL = context.moreGamesBaseURL;
    options.developer = context.developer;
    options.useMoreGames = context.useMoreGames;
    options.localPicture = host_.settings.is("loc", "true");
    // Only the GPU render mode takes the context's yOffset as inset; any other mode gets 0.
    options.inset = host_.renderMode == GPU_RENDER_MODE ? context.yOffset : 0;
    // Only the wish to scale is passed on; unlike makeInGameAd, no factors are worked out here.
    options.scaleToStage = host_.settings.is("stg", NO_SCALE_FORCED);
    options.landscape = landscape();
    MoreGamesPorts ports{runtime_.http,
                         runtime_.package,
                         runtime_.fonts,
                         [this] { logStat(IGameDataAPI::STAT_MOREGAMES_OPEN); },
                         [&context](std::string_view link) { open(context, link); },
                         log_};
    return runtime::make<MoreGamesShim>(area, std::move(close), std::move(options), std::move(ports),
                                        host_.settings.applicationId(), newBaseUrl);
}

}  // namespace host
