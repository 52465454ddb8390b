#pragma once
/// The game-services composite that start-up hands the game host: every call goes to each provider in the order
/// they joined, and an achievement is held when any provider holds it.

#include <memory>
#include <vector>

#include "host/core/IGameServicesAPI.h"

namespace host {

class GameServicesManager : public IGameServicesAPI {
public:
    void addProvider(std::shared_ptr<IGameServicesAPI> provider) { providers_.push_back(std::move(provider)); }
    std::size_t providerCount() const { return providers_.size(); }

    std::string getName() const override { return "Game Service Manager"; }
    void displayScoreboard(std::string_view id) override;
    void hideScoreboard() override;
    void submitScore(std::string_view id, double score, std::string_view extra) override;
    void displayAchievements() override;
    void grantAchievement(std::string_view id) override;
    bool hasAchievement(std::string_view id) override;
    void receiveGameState(std::string_view state) override;
    void toggleTimer(bool on) override;

private:
    std::vector<std::shared_ptr<IGameServicesAPI>> providers_;
};

}  // namespace host
