#pragma once
/// Leaderboards and achievements through Amazon GameCircle, switched on by setting `agc`, whose value names the
/// features to ask for ("leaderboards,achievements", in any case and order). Ids go to the service as the game
/// gives them; calls are made without waiting for the service to be ready.

#include <string>
#include <vector>

#include "host/core/ALSettings.h"
#include "host/core/IGameServicesAPI.h"
#include "host/services/ServiceLog.h"
#include "host/services/gameservices/GameCircleExtension.h"

namespace host {

class AmazonGameCircleService : public IGameServicesAPI {
public:
    static constexpr std::string_view NAME = "amazongamecircle";
    static constexpr std::string_view SETTING = "agc";
    static constexpr double FULL_PROGRESS = 100;

    /// Initialises at once; throws when the extension is missing or refuses the features.
    AmazonGameCircleService(const ALSettings& settings, runtime::ExtensionBridge& extensions, ServiceLog log);

    /// The feature words asked for, in their fixed order, as `agc` names them.
    static std::vector<std::string> features(std::string_view setting);

    void initialize() override;
    std::string getName() const override { return std::string(NAME); }
    void openOverlay() override {}
    void displayScoreboard(std::string_view id) override;
    void hideScoreboard() override {}
    void submitScore(std::string_view id, double score, std::string_view extra) override;
    void displayAchievements() override { extension_.showAchievements(); }
    void grantAchievement(std::string_view id) override { extension_.updateAchievement(id, FULL_PROGRESS); }
    bool hasAchievement(std::string_view) override { return false; }
    void receiveGameState(std::string_view) override {}
    bool disableAds() override { return false; }

private:
    GameCircleExtension extension_;
    ServiceLog log_;
    std::vector<std::string> features_;
};

}  // namespace host
