#pragma once
/// Leaderboards and achievements through Google Play games, switched on by setting `goo`, whose entries map the
/// game's scoreboard and achievement ids to the service's ("level_end,CgkI...;best,CgkI..."). An id without an
/// entry is only logged. A failed sign-in stops scores and achievements until a later sign-in succeeds.

#include <functional>
#include <optional>
#include <string>

#include "host/core/ALSettings.h"
#include "host/core/IGameServicesAPI.h"
#include "host/services/ServiceLog.h"
#include "host/services/gameservices/PlayGamesExtension.h"

namespace host {

class GooglePlayGameService : public runtime::Object, public IGameServicesAPI {
public:
    static constexpr std::string_view NAME = "GooglePlayGameServices";
    static constexpr std::string_view SETTING = "goo";
    static constexpr std::string_view SCORE_SUCCESS = "zkScoreSubmitSuccess";
    static constexpr std::string_view SCORE_FAILED = "zkScoreSubmitFailed";

    /// Initialises at once: a supported device starts its sign-in. `notifyGame` carries the score results.
    static runtime::Ref<GooglePlayGameService> make(const ALSettings& settings, runtime::ExtensionBridge& extensions,
                                                    ServiceLog log, std::function<void(std::string_view)> notifyGame);

    GooglePlayGameService(const ALSettings& settings, runtime::ExtensionBridge& extensions, ServiceLog log,
                          std::function<void(std::string_view)> notifyGame);

    void initialize() override;
    std::string getName() const override { return std::string(NAME); }
    void openOverlay() override {}
    void displayScoreboard(std::string_view id) override;
    void hideScoreboard() override {}
    void submitScore(std::string_view id, double score, std::string_view extra) override;
    void displayAchievements() override;
    void grantAchievement(std::string_view id) override;
    bool hasAchievement(std::string_view) override { return false; }
    void receiveGameState(std::string_view state) override;
    bool disableAds() override { return false; }

    bool supported() const { return supported_; }

private:
    void heard(std::string_view code);
    std::optional<std::string> mapped(std::string_view id) const;

    const ALSettings& settings_;
    PlayGamesExtension extension_;
    ServiceLog log_;
    std::function<void(std::string_view)> notifyGame_;
    bool initialized_ = false;
    bool supported_ = false;
};

}  // namespace host
