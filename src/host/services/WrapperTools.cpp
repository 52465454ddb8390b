#include "host/services/WrapperTools.h"

#include <array>
#include <stdexcept>
#include <utility>

#include "host/services/DeviceIdHash.h"

namespace host {

namespace {

constexpr std::string_view LIBRARY_TAG = "WrapperToolsLib";

/// The GameCircle events the extension may send, with the words their log lines start with.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> GAME_CIRCLE_EVENTS = {{
    {"zkGameCircleInitError", "GameCircle Init Error Event: "},
    {"zkGameCircleReady", "GameCircle Ready Event: "},
    {"zkScoreSubmitError", "GameCircle Score Submit Error Event: "},
    {"zkScoreSubmit", "GameCircle Score Submit Event: "},
}};

}  // namespace

WrapperTools::WrapperTools(runtime::ExtensionBridge& extensions, FallbackIdentity fallback, ServiceLog log)
    : context_(extensions.find(EXTENSION_ID)), fallback_(std::move(fallback)), log_(std::move(log))
{
}

WrapperTools::~WrapperTools()
{
    if (statusKey_) {
        context_.offStatus(*statusKey_);
    }
}

void WrapperTools::hearStatus()
{
    if (!statusKey_) {
        statusKey_ =
            context_.onStatus(nullptr, [this](runtime::StatusEvent& event) { statusArrived(event.code, event.level); });
    }
}

void WrapperTools::quietly(std::string_view function, const runtime::ExtensionArgs& args) const
{
    context_.callOr(function, args, nullptr, nullptr);
}

void WrapperTools::traced(std::string_view function, const runtime::ExtensionArgs& args) const
{
    log_.trace("[WrapperTools] Call " + std::string(function));
    quietly(function, args);
}

void WrapperTools::logDebug(std::string_view tag, std::string_view message) const
{
    quietly("logDebug", {std::string(tag), std::string(message)});
}

void WrapperTools::logError(std::string_view tag, std::string_view message) const
{
    quietly("logError", {std::string(tag), std::string(message)});
}

void WrapperTools::makeToast(std::string_view text) const
{
    quietly("makeToast", {std::string(text)});
}

void WrapperTools::launchNabiStore(std::string_view appId) const
{
    quietly("launchNabiStore", {std::string(appId)});
}

std::optional<std::string> WrapperTools::getLocaleCountry() const
{
    const auto answer = context_.call("getLocaleCountry", {}, "");
    return answer.is_string() ? std::optional(answer.get<std::string>()) : std::nullopt;
}

void WrapperTools::initMouseEvents() const
{
    quietly("initMouseEvents");
}

double WrapperTools::pointer(std::string_view function) const
{
    const auto answer = context_.callOr(function, {}, NO_POINTER, NO_POINTER);
    return answer.is_number() ? answer.get<double>() : 0;
}

double WrapperTools::getMouseX() const
{
    return pointer("getMouseX");
}

double WrapperTools::getMouseY() const
{
    return pointer("getMouseY");
}

std::string WrapperTools::getDeviceID() const
{
    const auto answer = context_.callOr("getAndroidID", {}, nullptr, nullptr);
    if (answer.is_string()) {
        return deviceIdHash(answer.get<std::string>());
    }
    return deviceIdHash(fallback_.identity());
}

std::string WrapperTools::getAndroidID() const
{
    log_.trace("getAndroidID has been deprecated, please use getDeviceID instead.");
    return getDeviceID();
}

std::optional<std::vector<PackageInfo>> WrapperTools::packages() const
{
    if (!context_.available()) {
        return std::nullopt;
    }
    const auto answer = context_.call("getInstalledPackages");
    if (!answer.is_string()) {
        throw std::runtime_error("the installed packages are not a text");
    }
    return PackageInfo::parseRows(answer.get<std::string>());
}

std::optional<std::vector<PackageInfo>> WrapperTools::getInstalledPackages() const
{
    return packages();
}

std::optional<std::vector<std::string>> WrapperTools::getInstalledPackageIDs() const
{
    auto listed = packages();
    if (!listed) {
        return std::nullopt;
    }
    std::vector<std::string> ids;
    for (auto& package : *listed) {
        ids.push_back(std::move(package.packageId));
    }
    return ids;
}

std::optional<std::vector<std::optional<std::string>>> WrapperTools::getInstalledPackageLabels() const
{
    auto listed = packages();
    if (!listed) {
        return std::nullopt;
    }
    std::vector<std::optional<std::string>> labels;
    for (auto& package : *listed) {
        if (!package.label || !package.label->empty()) {
            labels.push_back(std::move(package.label));
        }
    }
    return labels;
}

void WrapperTools::statusArrived(const std::string& code, const std::string& level) const
{
    if (gameCircleHeard_) {
        for (const auto& [type, words] : GAME_CIRCLE_EVENTS) {
            if (code == type) {
                std::string line(words);
                line += code;
                line += " ";
                line += level;
                logDebug(LIBRARY_TAG, line);
            }
        }
    }
    if (chartBoostHeard_) {
        logDebug("EVENT", code);
    }
}

void WrapperTools::initGameCircle()
{
    if (!context_.available()) {
        return;
    }
    hearStatus();
    gameCircleHeard_ = true;
    quietly("initGameCircle");
}

void WrapperTools::submitGameCircleScore(std::string_view scoreboardId, double score, std::string_view userData) const
{
    quietly("submitGameCircleScore",
            {std::string(scoreboardId), static_cast<std::int32_t>(score), std::string(userData)});
}

void WrapperTools::showGameCircleScoreboard(std::string_view scoreboardId) const
{
    traced("showGameCircleScoreboard", {std::string(scoreboardId)});
}

void WrapperTools::setGameCircleAchievementProgress(std::string_view achievementId, double progress) const
{
    traced("setGameCircleAchievementProgress", {std::string(achievementId), progress});
}

void WrapperTools::showGameCircleAchievements() const
{
    traced("showGameCircleAchievements");
}

void WrapperTools::initPocketChange(std::string_view appId) const
{
    traced("initPocketChange", {std::string(appId)});
}

void WrapperTools::initPocketChangeInTestMode(std::string_view appId) const
{
    traced("initPocketChangeInTestMode", {std::string(appId)});
}

void WrapperTools::showPocketChangeRewards() const
{
    traced("showPocketChangeRewards");
}

void WrapperTools::showPocketChangeShop() const
{
    traced("showPocketChangeShop");
}

void WrapperTools::initChartBoost(std::string_view appId, std::string_view appSignature)
{
    log_.trace("[WrapperTools] Call initChartBoost");
    if (!context_.available()) {
        return;
    }
    hearStatus();
    chartBoostHeard_ = true;
    quietly("initChartBoost", {std::string(appId), std::string(appSignature)});
}

void WrapperTools::chartBoostShowInterstitial(std::string_view name) const
{
    log_.trace("[WrapperTools] Call chartBoostShowInterstitial");
    logDebug("WrapperTools", "chartBoostShowInterstitial");
    runtime::ExtensionArgs args;
    if (!name.empty()) {
        args.emplace_back(std::string(name));
    }
    try {
        context_.call("chartBoostShowInterstitial", args);
    } catch (const std::exception&) {
        logDebug("WrapperTools", "chartBoostShowInterstitial Error");
    }
}

void WrapperTools::chartBoostShowMoreApps() const
{
    traced("chartBoostShowMoreApps");
}

}  // namespace host
