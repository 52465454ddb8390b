/*
 * Passes requests to the Google Play games extension by function name and turns its status events
 * into plain codes for the provider. Apart from the support test, the methods call the extension
 * directly, so support has to be tested first.
 */
#include "host/services/gameservices/PlayGamesExtension.h"

namespace host {

bool PlayGamesExtension::isSupported() const
{
    // Anything other than a true answer counts as unsupported.
    return context_.callOr("isSupported", {}, false, false) == true;
}

void PlayGamesExtension::create(std::function<void(std::string_view code)> heard)
{
    context_.call("create");
    // Set only once the call has returned, so `serviceMade` stays false when creation throws.
    created_ = true;
    context_.onStatus(this, [heard = std::move(heard)](runtime::StatusEvent& event) { heard(event.code); });
}

void PlayGamesExtension::signIn()
{
    context_.call("signIn");
}

bool PlayGamesExtension::isSignedIn() const
{
    return context_.call("isSignedIn", {}, false) == true;
}

void PlayGamesExtension::showLeaderboard(std::string_view leaderboardId)
{
    context_.call("showLeaderboard", {std::string(leaderboardId)});
}

void PlayGamesExtension::showAchievements()
{
    context_.call("showAchievements");
}

void PlayGamesExtension::submitScore(std::string_view leaderboardId, double score)
{
    context_.call("submitScore", {std::string(leaderboardId), score});
}

void PlayGamesExtension::unlockAchievement(std::string_view achievementId)
{
    context_.call("unlockAchievement", {std::string(achievementId)});
}

}  // namespace host
