/*
 * Takes a link through up to three steps: a statistic, the platform's own store scheme, and the
 * machine's link opener for what the scheme step leaves. The kind fixed at construction selects
 * the first two.
 */
#include "host/core/URLHandler.h"

#include "host/core/DeviceExtensions.h"
#include "host/core/HostPlatform.h"
#include "host/core/IGameDataAPI.h"

namespace host {

namespace {
constexpr std::string_view NOOK_SCHEME = "nookdetails";
constexpr std::string_view NABI_SCHEME = "nabidetails";
constexpr std::string_view SNAPP_SCHEME = "appplace";
}  // namespace

bool URLHandler::sendsStatistic() const
{
    return kind_ == URLHandlerKind::Standard || kind_ == URLHandlerKind::Nook || kind_ == URLHandlerKind::Nabi;
}

bool URLHandler::handleOwnScheme(const SimpleURL& link)
{
    // The comparisons below dereference the scheme, so a link without one must leave first.
    if (!link.protocol) {
        return false;
    }
    if (kind_ == URLHandlerKind::Nook && *link.protocol == NOOK_SCHEME) {
        ports_.extensions.showNookDetails(link.rest);
        return true;
    }
    if (kind_ == URLHandlerKind::Nabi && *link.protocol == NABI_SCHEME) {
        ports_.debugLog("opening package:" + link.rest);
        ports_.extensions.launchNabiStore(link.rest);
        return true;
    }
    if (kind_ == URLHandlerKind::SnappCloud && *link.protocol == SNAPP_SCHEME) {
        // This extension call gets the whole link, scheme included; the Nook and Nabi calls get
        // only the part after "://".
        ports_.extensions.launchViewIntent(link.toString());
        ports_.debugLog(link.toString());
        return true;
    }
    return false;
}

void URLHandler::handleURL(const SimpleURL& link)
{
    if (sendsStatistic()) {
        if (auto* gameData = ports_.gameData ? ports_.gameData() : nullptr) {
            // A service may throw when not yet initialized, as OfflineGameData does; the link must
            // still open.
            try {
                gameData->logStat(IGameDataAPI::STAT_HANDLE_URL, link.rest);
            } catch (const std::exception& error) {
                ports_.debugLog(std::string("statistic not sent: ") + error.what());
            }
        }
    }
    if (handleOwnScheme(link)) {
        return;
    }
    ports_.platform.openLink(link.toString());
}

}  // namespace host
