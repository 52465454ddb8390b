/*
 * Starts the game-circle extension on construction with the features named in a setting, then
 * passes scoreboard and score requests to it. The readiness reports only reach the log: no request
 * here waits for them or is held back by them.
 */
#include "host/services/gameservices/AmazonGameCircleService.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace host {

namespace {
struct Feature {
    std::string_view word;
    std::string_view asked;
};
constexpr std::array<Feature, 3> FEATURES = {{
    {"achievements", "Achievements"},
    {"leaderboards", "Leaderboards"},
    {"whispersync", "Whispersync"},
}};
}  // namespace

// Looks for each known word anywhere in the setting, ignoring case, so separators don't matter:
// "whispersync|ACHIEVEMENTS" gives "Achievements", "Whispersync", in the table's order. An empty
// setting gives no features.
std::vector<std::string> AmazonGameCircleService::features(std::string_view setting)
{
    std::string lower(setting);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::vector<std::string> asked;
    for (const auto& feature : FEATURES) {
        if (lower.find(feature.word) != std::string::npos) {
            asked.emplace_back(feature.asked);
        }
    }
    return asked;
}

AmazonGameCircleService::AmazonGameCircleService(const ALSettings& settings, runtime::ExtensionBridge& extensions,
                                                 ServiceLog log)
    : extension_(extensions), log_(std::move(log)), features_(features(settings.getSetting(SETTING).value_or("")))
{
    // Runs in the body because it needs extension_, log_ and features_ already built.
    initialize();
}

void AmazonGameCircleService::initialize()
{
    log_.debug(fmt::format("Creating game circle with features:{}", fmt::join(features_, ",")));
    // The callback captures this, so the service must stay at its address for as long as the
    // extension can report.
    extension_.create(features_, [this](std::string_view code, std::string_view text) {
        if (code == GameCircleExtension::SERVICE_READY) {
            log_.debug("Gamecircle is ready to be used.");
            log_.debug(text);
        } else if (code == GameCircleExtension::SERVICE_NOT_READY) {
            log_.debug("Gamecircle NOT READY");
            log_.debug(text);
        }
    });
}

void AmazonGameCircleService::displayScoreboard(std::string_view id)
{
    log_.debug("Showing Leaderboard:" + std::string(id));
    extension_.showLeaderboards();
}

void AmazonGameCircleService::submitScore(std::string_view id, double score, std::string_view)
{
    // The fraction is dropped towards zero: 99.9 is submitted as 99.
    extension_.submitScore(id, static_cast<long long>(std::trunc(score)));
}

}  // namespace host
