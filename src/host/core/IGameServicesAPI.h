#pragma once
/// Leaderboards, achievements and rewards of a game-service provider, or of all of them together. Scoreboard and
/// achievement ids are the game's own words; a provider maps them to its service's ids where it needs to.

#include <string>
#include <string_view>

namespace host {

class IGameServicesAPI {
public:
    virtual ~IGameServicesAPI() = default;
    virtual void initialize() = 0;
    virtual std::string getName() const = 0;
    virtual void openOverlay() = 0;
    virtual void displayScoreboard(std::string_view id) = 0;
    virtual void hideScoreboard() = 0;
    virtual void submitScore(std::string_view id, double score, std::string_view extra) = 0;
    virtual void displayAchievements() = 0;
    virtual void grantAchievement(std::string_view id) = 0;
    virtual bool hasAchievement(std::string_view id) = 0;
    virtual void receiveGameState(std::string_view state) = 0;
    /// Whether the provider wants the next interstitial advert skipped.
    virtual bool disableAds() = 0;
    /// Stops or restarts a provider's award timer; providers without one ignore it.
    virtual void toggleTimer(bool) {}
};

}  // namespace host
