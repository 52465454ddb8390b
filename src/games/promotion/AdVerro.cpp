/*
 * Keeps promoted games per platform in two maps, one of lists and one of switches, filled from a
 * JSON configuration. init answers at once when the requested keys are all present; otherwise the
 * configuration comes from the server or the package, and both paths end in parse, which stores
 * the groups and fires onInitComplete. getAds reads those maps, so callers wait for the signal
 * first. Connectivity decides both the configuration source and the base of picture paths.
 */
#include "games/promotion/AdVerro.h"

#include <algorithm>
#include <exception>

#include "games/promotion/AdVerroConfiguration.h"
#include "games/promotion/AdVerroConstants.h"
#include "games/promotion/AdVerroUtils.h"
#include "runtime/net/Connectivity.h"
#include "runtime/net/HttpClient.h"

namespace games {

AdVerro::AdVerro(PromotionServices services)
    : services_(std::move(services)), graphics_(services_.images, services_.log)
{
}

AdVerro::~AdVerro() = default;

void AdVerro::created()
{
    if (services_.connectivity) {
        // Listening comes before start(), so an event fired during the start would be heard.
        services_.connectivity->listen(runtime::ConnectivityEvent::TYPE, this,
                                       [this] { onInternetStatusChanged.emit(); });
        services_.connectivity->start();
    }
}

bool AdVerro::internetConnectionAvailable() const
{
    return services_.connectivity && services_.connectivity->available();
}

std::string AdVerro::base() const
{
    // Being online is not enough: without a server address the packaged folder is used. The choice
    // is made anew on each call, so paths built before and after a connectivity change can differ.
    if (internetConnectionAvailable() && !services_.serverUrl.empty()) {
        return services_.serverUrl;
    }
    return std::string(AdVerroConstants::AD_VERRO_DATA_PATH);
}

std::string AdVerro::getResourcePath() const
{
    return base() + std::string(AdVerroConstants::RESOURCES_PATH);
}

std::string AdVerro::getGameGraphicPath(std::string_view platform) const
{
    return base() + std::string(platform) + "/";
}

void AdVerro::init(std::vector<std::string> platforms)
{
    requested_ = std::move(platforms);
    const bool allLoaded =
        std::all_of(requested_.begin(), requested_.end(), [this](const auto& key) { return isLoaded(key); });
    if (allLoaded) {
        onInitComplete.emit();
        return;
    }
    if (internetConnectionAvailable() && !services_.serverUrl.empty()) {
        loadFromServer();
    } else {
        loadFromPackage();
    }
}

void AdVerro::loadFromServer()
{
    // Each load reads the requested list as it stands when its reply arrives, and skips what an earlier one loaded.
    std::erase_if(requests_, [](const runtime::HttpHandle& request) { return !request.pending(); });
    const std::string address = services_.serverUrl + std::string(AdVerroConstants::CONFIGURATION_FILE);
    auto request = runtime::HttpRequest::get(address);
    request.failOnErrorStatus = true;
    requests_.push_back(services_.http.send(std::move(request), [this, address](runtime::HttpResult& result) {
        // On failure nothing is stored and the packaged copy is not tried in its place; the keys
        // stay unloaded, so a later init starts a new load.
        if (!result.ok()) {
            log("Can't load " + std::string(AdVerroConstants::CONFIGURATION_FILE) + " from " + address + ": " +
                result.reason);
            return;
        }
        // The reply is read with the limits of any JSON from outside: its size and how deep it nests.
        auto value = AdVerroUtils::parseConfiguration(result.response.body);
        if (!value) {
            log("Can't load " + std::string(AdVerroConstants::CONFIGURATION_FILE) + ": the reply is " + value.error());
            return;
        }
        parse(*value);
    }));
}

void AdVerro::loadFromPackage()
{
    const std::string path =
        std::string(AdVerroConstants::AD_VERRO_DATA_PATH) + std::string(AdVerroConstants::CONFIGURATION_FILE);
    auto value = AdVerroUtils::loadJSON(services_.package, path);
    if (!value) {
        log("ERROR: (" + value.error() + ") WHILE TRYING DOWNLOAD FROM: (" + path + ")");
        return;
    }
    parse(*value);
}

void AdVerro::parse(const nlohmann::json& configuration)
{
    AdVerroRequest request{requested_, {}, services_.appId};
    // The loaded keys are gathered now, not at init, so of two overlapping loads the second leaves
    // alone the lists the first one stored.
    for (const auto& [key, list] : lists_) {
        request.loaded.insert(key);
    }
    std::vector<AdVerroGroup> groups;
    try {
        // Groups are built in a local list first, so an exception here leaves both maps as they
        // were.
        groups = parseAdVerroConfiguration(configuration, request, [this](std::string_view line) { log(line); });
    } catch (const std::exception& error) {
        log(std::string("Can't load ") + std::string(AdVerroConstants::CONFIGURATION_FILE) + ": " + error.what());
        return;
    }
    for (auto& group : groups) {
        // A group that is switched off is stored too and so counts as loaded; setSystemActivity
        // can turn it on later without a new load.
        switches_[group.platform] = group.active;
        lists_[group.platform] = std::move(group.ads);
    }
    // Fires even when some requested key had no group, so listeners still have to check what
    // getAds returns.
    onInitComplete.emit();
}

std::optional<std::vector<AdVerroData>> AdVerro::getAds(std::string_view platform, bool onlyActive) const
{
    const auto list = lists_.find(platform);
    if (list == lists_.end() || !getSystemActivity(platform)) {
        return std::nullopt;
    }
    if (!onlyActive) {
        return list->second;
    }
    // A loaded platform with no active games gives an empty list, not nullopt.
    std::vector<AdVerroData> shown;
    std::copy_if(list->second.begin(), list->second.end(), std::back_inserter(shown),
                 [](const auto& data) { return data.isActive(); });
    return shown;
}

void AdVerro::setSystemActivity(std::string_view platform, bool active)
{
    const auto found = switches_.find(platform);
    if (found != switches_.end()) {
        found->second = active;
    }
}

bool AdVerro::getSystemActivity(std::string_view platform) const
{
    const auto found = switches_.find(platform);
    return found != switches_.end() && found->second;
}

void AdVerro::log(std::string_view line) const
{
    if (services_.log) {
        services_.log(line);
    }
}

}  // namespace games
