#pragma once
/// The game-services composite that start-up hands the game host: every call goes to each provider in the order
/// they joined, and an achievement is held, or adverts skipped, when any provider says so. Every provider is
/// asked, none skipped. A provider that fails inside a call is logged and the ones after it are still called, so
/// that one broken service never keeps the others from hearing the game.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/core/IGameServicesAPI.h"

namespace host {

class GameServicesManager : public IGameServicesAPI {
public:
    static constexpr std::string_view NAME = "Game Service Manager";

    explicit GameServicesManager(std::function<void(const std::string&)> log = {}) : log_(std::move(log)) {}

    /// No removal and no duplicate check: a provider added twice hears every call twice.
    void addProvider(std::shared_ptr<IGameServicesAPI> provider) { providers_.push_back(std::move(provider)); }

    void initialize() override {}
    std::string getName() const override { return std::string(NAME); }
    void openOverlay() override;
    void displayScoreboard(std::string_view id) override;
    void hideScoreboard() override;
    void submitScore(std::string_view id, double score, std::string_view extra) override;
    void displayAchievements() override;
    void grantAchievement(std::string_view id) override;
    bool hasAchievement(std::string_view id) override;
    void receiveGameState(std::string_view state) override;
    bool disableAds() override;
    void toggleTimer(bool on) override;

private:
    /// Calls `call` on every provider in order; true when any of them answered true.
    bool forEach(std::string_view operation, const std::function<bool(IGameServicesAPI&)>& call);

    std::function<void(const std::string&)> log_;
    std::vector<std::shared_ptr<IGameServicesAPI>> providers_;
};

}  // namespace host
