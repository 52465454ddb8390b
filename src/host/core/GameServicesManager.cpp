/*
 * Fans each game-service call out to the registered providers through forEach, which holds the
 * loop, the error handling and the combining of answers. The public methods only wrap one provider
 * call in a lambda. Those with nothing to report return false from it and ignore the combined
 * result.
 */
#include "host/core/GameServicesManager.h"

#include <exception>

namespace host {

// With no providers the answer is false. The operation text is used only in the failure log line.
bool GameServicesManager::forEach(std::string_view operation, const std::function<bool(IGameServicesAPI&)>& call)
{
    bool any = false;
    // A copy, so that a provider's call cannot disturb the walk.
    const auto providers = providers_;
    // The copied shared pointers also keep the providers alive during the walk; one added
    // meanwhile is first called by the next operation.
    for (const auto& each : providers) {
        try {
            // The call stands left of the "||" on purpose: the other way round, the first true
            // would short-circuit and later providers would not be called. A provider that throws
            // leaves the answer gathered so far unchanged.
            any = call(*each) || any;
        } catch (const std::exception& error) {
            if (log_) {
                log_(each->getName() + " failed in " + std::string(operation) + ": " + error.what());
            }
        }
    }
    return any;
}

void GameServicesManager::openOverlay()
{
    forEach("openOverlay", [](IGameServicesAPI& each) {
        each.openOverlay();
        return false;
    });
}

void GameServicesManager::displayScoreboard(std::string_view id)
{
    forEach("displayScoreboard", [id](IGameServicesAPI& each) {
        each.displayScoreboard(id);
        return false;
    });
}

void GameServicesManager::hideScoreboard()
{
    forEach("hideScoreboard", [](IGameServicesAPI& each) {
        each.hideScoreboard();
        return false;
    });
}

void GameServicesManager::submitScore(std::string_view id, double score, std::string_view extra)
{
    // Capturing by reference is fine because forEach runs the lambda before it returns and does
    // not keep it.
    forEach("submitScore", [&](IGameServicesAPI& each) {
        each.submitScore(id, score, extra);
        return false;
    });
}

void GameServicesManager::displayAchievements()
{
    forEach("displayAchievements", [](IGameServicesAPI& each) {
        each.displayAchievements();
        return false;
    });
}

void GameServicesManager::grantAchievement(std::string_view id)
{
    forEach("grantAchievement", [id](IGameServicesAPI& each) {
        each.grantAchievement(id);
        return false;
    });
}

bool GameServicesManager::hasAchievement(std::string_view id)
{
    // A provider that throws counts as not holding the achievement, so the answer can still be
    // true through another one.
    return forEach("hasAchievement", [id](IGameServicesAPI& each) { return each.hasAchievement(id); });
}

void GameServicesManager::receiveGameState(std::string_view state)
{
    forEach("receiveGameState", [state](IGameServicesAPI& each) {
        each.receiveGameState(state);
        return false;
    });
}

bool GameServicesManager::disableAds()
{
    // Each provider's disableAds runs even after one has said yes, so any state a provider changes
    // in it is updated on every query.
    return forEach("disableAds", [](IGameServicesAPI& each) { return each.disableAds(); });
}

void GameServicesManager::toggleTimer(bool on)
{
    forEach("toggleTimer", [on](IGameServicesAPI& each) {
        each.toggleTimer(on);
        return false;
    });
}

}  // namespace host
