/*
 * Turns one setting into a filled-in context by picking a row from a constant table and combining
 * it with the build's addresses. fromSetting does this once and hands the ports to the new link
 * opener. After that, readDirectLinks fills the list that findDirectLink searches, so it has to
 * run first; defaultStoreLink needs only the default prefix. The platform number decides the
 * platform name, which in turn selects the advert addresses and the element read from the link
 * file.
 */
#include "host/core/AppContext.h"

#include <array>

#include <pugixml.hpp>

#include "host/core/ALSettings.h"
#include "host/core/BuildValues.h"
#include "host/core/PlatformType.h"
#include "host/core/SimpleURL.h"

namespace host {

namespace {

// The stores' hosts are this build's own choice; reserved example domains stand in for them.
constexpr std::string_view AMAZON_LINK = "http://www.amazon.example/gp/mas/dl/android?p=";
// The link constants that are not NA are prefixes: defaultStoreLink puts the encoded package id
// straight after them, so each must end where the id begins.
constexpr std::string_view GOOGLE_PLAY_LINK = "https://play.google.example/store/apps/details?id=";
constexpr std::string_view OPERA_LINK = "http://apps.opera.example/en_ua/?package=";
constexpr std::string_view SYNAPSY_FOLDER = "http://download.synapsy.example/glimmerhall/";
constexpr std::string_view MEEP_LINK = "meepstore://details?id=";
constexpr std::string_view SAMSUNG_LINK = "samsungapps://ProductDetail/";
constexpr std::string_view NA = AppContext::NO_DEFAULT_LINK;

constexpr std::string_view AD_FEED_PATH = "/selector/ads/?d=";
constexpr std::string_view LOCAL_AD_PREFIX = "ads/adverts-";
// The "=" after utm_source is already written as %3D because it belongs to the value of referrer,
// not to the outer query.
constexpr std::string_view REFERRER = "&referrer=utm_source%3D";

/// One row of the table of contexts that setting `ctx` chooses from.
struct ContextRow {
    std::string_view ctx;
    int platform;
    URLHandlerKind handler;
    std::string_view defaultLink;
    // Governs only the links that readDirectLinks reads; defaultStoreLink adds the referrer
    // whatever this says.
    bool referrer;
    bool useMoreGames;
    bool testing;
    std::string_view debugLine;
};

using Kind = URLHandlerKind;
// The array size must follow the number of rows. Too small a size does not compile, while too
// large a size adds blank rows whose empty ctx would match an empty setting.
constexpr std::array<ContextRow, 18> CONTEXTS = {{
    {"nook", PlatformType::NOOK, Kind::Nook, NA, false, true, false, "Nook Context"},
    {"nookhub", PlatformType::NOOK, Kind::Nook, NA, false, true, false, "NookHub Context"},
    {"amazon", PlatformType::AMAZON, Kind::Standard, AMAZON_LINK, false, true, false, "Amazon Context"},
    {"appworld", PlatformType::APPWORLD, Kind::Standard, NA, false, true, false, "AppWorld Context"},
    {"nabi", PlatformType::NABI, Kind::Nabi, NA, false, true, false, "Nabi Context"},
    {"googleplay", PlatformType::GOOGLEPLAY, Kind::Standard, GOOGLE_PLAY_LINK, true, true, false, "Google Context"},
    {"tstore", PlatformType::TSTORE, Kind::Standard, NA, false, true, false, "tStore Context"},
    {"appebee", PlatformType::GOOGLEPLAY, Kind::Standard, GOOGLE_PLAY_LINK, true, true, false, "appebee Context"},
    {"ark", PlatformType::ARK, Kind::Standard, NA, false, false, false, "Ark Context"},
    {"meep", PlatformType::MEEP, Kind::Standard, MEEP_LINK, false, true, false, "Meep Context"},
    {"mobil8", PlatformType::MOBILE8, Kind::Standard, NA, false, false, false, "Mobil8 Context"},
    {"opera", PlatformType::OPERA, Kind::Standard, OPERA_LINK, false, true, false, "Opera Context"},
    {"synapsy", PlatformType::SYNAPSY, Kind::Standard, SYNAPSY_FOLDER, false, true, false, "Synapsy"},
    // Mobiroo reports itself as Ark everywhere; it only keeps the more-games page.
    {"mobiroo", PlatformType::ARK, Kind::Standard, NA, false, true, false, "Ark Context"},
    {"samsung", PlatformType::SAMSUNG, Kind::Standard, SAMSUNG_LINK, false, true, false, "Samsung Context"},
    {"desktop", PlatformType::DESKTOP, Kind::Standard, AMAZON_LINK, false, true, true, "Desktop Context"},
    {"snappcloud", PlatformType::SNAPPCLOUD, Kind::SnappCloud, NA, false, true, false, "SnappCloud Context Created"},
    {"ios", PlatformType::IOS, Kind::IOS, NA, false, true, false, "iOS Context Created"},
}};

// Carries the same values as the "desktop" row apart from the debug line and the empty ctx, and
// that empty ctx is how fromSetting tells the two apart.
constexpr ContextRow UNKNOWN_CONTEXT = {"",   PlatformType::DESKTOP, Kind::Standard, AMAZON_LINK, false, true,
                                        true, "Unkown Context"};

// Matching is exact and case-sensitive. The reference points into constants that live as long as
// the program, so callers may keep it.
const ContextRow& rowFor(const std::optional<std::string>& ctx)
{
    if (ctx) {
        for (const auto& row : CONTEXTS) {
            if (row.ctx == *ctx) {
                return row;
            }
        }
    }
    return UNKNOWN_CONTEXT;
}

}  // namespace

std::unique_ptr<AppContext> AppContext::fromSetting(const ALSettings& settings, URLHandlerPorts ports,
                                                    std::string* debugLine)
{
    const ContextRow& row = rowFor(settings.getSetting("ctx"));
    auto context = std::make_unique<AppContext>();
    context->platform = row.platform;
    context->urlHandler = std::make_shared<URLHandler>(row.handler, std::move(ports));
    context->defaultDirectLink = std::string(row.defaultLink);
    context->referrerInLinks_ = row.referrer;
    context->useMoreGames = row.useMoreGames;
    context->testing = row.testing;
    // Only the named desktop context sizes its window; an unknown context leaves it as authored.
    if (row.ctx == "desktop" && settings.has("wid") && settings.has("hei")) {
        // number gives 0 for a size that is set but unreadable, and the cast drops any fraction,
        // so "800.7" becomes 800.
        context->windowSize =
            WindowSize{static_cast<int>(settings.number("wid", 0)), static_cast<int>(settings.number("hei", 0))};
    }
    context->moreGamesBaseURL = settings.buildValue(BuildValues::MORE_GAMES_SERVER).value_or("");
    // The name is derived from platform, so platform must be assigned before this line.
    const std::string name = context->getPlatformName();
    const auto site = settings.buildValue(BuildValues::PUBLISHER_SITE).value_or("");
    // An absent or empty site leaves the address empty instead of producing a path without a host.
    // Otherwise the site, the feed path and the platform name are joined, so the site should be
    // given without a closing slash.
    context->inGameAdURL = site.empty() ? std::string() : site + std::string(AD_FEED_PATH) + name;
    context->localAdURL = std::string(LOCAL_AD_PREFIX) + name + ".xml";
    if (debugLine) {
        *debugLine = std::string(row.debugLine);
    }
    return context;
}

std::string AppContext::getPlatformName() const
{
    return std::string(PlatformType::platformToString(platform));
}

// Rows are appended to directLinks without clearing it, so a second call adds to the first. The
// line "links loaded" comes first even when parsing then fails.
std::vector<std::string> AppContext::readDirectLinks(std::string_view xml, std::string_view applicationId)
{
    std::vector<std::string> lines{"links loaded"};
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) {
        lines.emplace_back("Could not parse direct link xml data.");
        return lines;
    }
    const std::string name = getPlatformName();
    // Unlike the settings reader, this matches element names in full, prefix included. If the root
    // or the platform's element is missing, the node is null and the loop adds nothing.
    const auto element = document.child("directLinks").child(name.c_str());
    for (const auto& link : element.children("link")) {
        std::string url = link.attribute("uri").value();
        // The suffix begins with "&", so it continues a query that the uri is expected to have
        // opened already.
        if (referrerInLinks_) {
            url += referrerSuffix(applicationId);
        }
        directLinks.push_back({link.attribute("name").value(), std::move(url)});
    }
    return lines;
}

// The pointer refers into directLinks and becomes invalid once that vector grows or is replaced,
// so it should not be kept across another readDirectLinks. Among duplicates the earliest row wins.
const AppPurchasePageLinks* AppContext::findDirectLink(std::string_view packageName) const
{
    for (const auto& link : directLinks) {
        if (link.packageName == packageName) {
            return &link;
        }
    }
    return nullptr;
}

std::optional<std::string> AppContext::defaultStoreLink(std::string_view packageName,
                                                        std::string_view applicationId) const
{
    // NO_DEFAULT_LINK is a marker and not an address, so it has to be caught before anything is
    // appended to it.
    if (defaultDirectLink == NO_DEFAULT_LINK) {
        return std::nullopt;
    }
    std::string id(packageName);
    // Only the first letter is tested: "com.demo.game" becomes "air.com.demo.game", while
    // "air.com.demo.game" starts with "a" and stays as it is.
    if (!id.empty() && id.front() == 'c') {
        id = "air." + id;
    }
    return defaultDirectLink + percentEncode(id) + referrerSuffix(applicationId);
}

std::string referrerSuffix(std::string_view applicationId)
{
    // Only the id is encoded here; encoding the prefix as well would turn its %3D into %253D.
    return std::string(REFERRER) + percentEncode(applicationId);
}

}  // namespace host
