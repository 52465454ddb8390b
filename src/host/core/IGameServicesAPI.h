#pragma once
/// Leaderboards and achievements of a game-service provider, or of all of them together.

#include <string>
#include <string_view>

namespace host {

class IGameServicesAPI {
public:
    virtual ~IGameServicesAPI() = default;
    virtual std::string getName() const = 0;
    virtual void displayScoreboard(std::string_view id) = 0;
    virtual void hideScoreboard() = 0;
    virtual void submitScore(std::string_view id, double score, std::string_view extra) = 0;
    virtual void displayAchievements() = 0;
    virtual void grantAchievement(std::string_view id) = 0;
    virtual bool hasAchievement(std::string_view id) = 0;
    virtual void receiveGameState(std::string_view state) = 0;
    /// Stops or restarts a provider's award timer; providers without one ignore it.
    virtual void toggleTimer(bool) {}
};

}  // namespace host
