/*
 * Sends GameCircle requests to the extension by function name, all through one gate that turns a
 * missing extension into an error. Creation also attaches the listener through which the service's
 * events come back.
 */
#include "host/services/gameservices/GameCircleExtension.h"

namespace host {

void GameCircleExtension::call(std::string_view function, const runtime::ExtensionArgs& args)
{
    if (!context_.available()) {
        throw runtime::ExtensionError("the GameCircle extension is missing");
    }
    context_.call(function, args);
}

void GameCircleExtension::create(const std::vector<std::string>& features,
                                 std::function<void(std::string_view code, std::string_view text)> heard)
{
    // Runs before the listener is attached, so a refusal that throws here leaves `heard`
    // unregistered.
    call("create", {runtime::ExtensionValue(features)});
    // The event's `level` field carries the display text, which `heard` gets as its second
    // argument.
    context_.onStatus(this,
                      [heard = std::move(heard)](runtime::StatusEvent& event) { heard(event.code, event.level); });
}

void GameCircleExtension::showLeaderboards()
{
    call("showLeaderboards");
}

void GameCircleExtension::showAchievements()
{
    call("showAchievements");
}

void GameCircleExtension::submitScore(std::string_view leaderboardId, long long score)
{
    call("submitScore", {std::string(leaderboardId), score});
}

void GameCircleExtension::updateAchievement(std::string_view achievementId, double percentComplete)
{
    call("updateAchievement", {std::string(achievementId), percentComplete});
}

}  // namespace host
