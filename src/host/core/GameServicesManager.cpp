#include "host/core/GameServicesManager.h"

namespace host {

void GameServicesManager::displayScoreboard(std::string_view id)
{
    for (const auto& provider : providers_) {
        provider->displayScoreboard(id);
    }
}

void GameServicesManager::hideScoreboard()
{
    for (const auto& provider : providers_) {
        provider->hideScoreboard();
    }
}

void GameServicesManager::submitScore(std::string_view id, double score, std::string_view extra)
{
    for (const auto& provider : providers_) {
        provider->submitScore(id, score, extra);
    }
}

void GameServicesManager::displayAchievements()
{
    for (const auto& provider : providers_) {
        provider->displayAchievements();
    }
}

void GameServicesManager::grantAchievement(std::string_view id)
{
    for (const auto& provider : providers_) {
        provider->grantAchievement(id);
    }
}

bool GameServicesManager::hasAchievement(std::string_view id)
{
    bool any = false;
    for (const auto& provider : providers_) {
        any = provider->hasAchievement(id) || any;
    }
    return any;
}

void GameServicesManager::receiveGameState(std::string_view state)
{
    for (const auto& provider : providers_) {
        provider->receiveGameState(state);
    }
}

void GameServicesManager::toggleTimer(bool on)
{
    for (const auto& provider : providers_) {
        provider->toggleTimer(on);
    }
}

}  // namespace host
