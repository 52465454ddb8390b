#pragma once
/// Rewards through SessionM, switched on by setting `sem` (its application id): the player's actions are
/// recorded, unclaimed achievements presented, a store button with the unclaimed count opens the portal on the
/// main menu, and while the player engages with rewards the interstitial adverts are skipped. A player who
/// closes three achievements in a row unclaimed is no longer shown them during play, and adverts come back.

#include <functional>
#include <memory>
#include <string>

#include "host/core/ALSettings.h"
#include "host/core/IGameServicesAPI.h"
#include "host/services/gameservices/ServiceButton.h"
#include "host/services/gameservices/ServiceParts.h"
#include "host/services/gameservices/SessionMExtension.h"

namespace host {

class SessionMService : public IGameServicesAPI {
public:
    static constexpr std::string_view NAME = "sessionM";
    static constexpr std::string_view SETTING = "sem";
    static constexpr std::string_view BUTTON_PICTURE = "services/sessionm_store.webp";
    /// More closings in a row than this stop presentations during play.
    static constexpr int MOST_CLOSED = 2;

    /// Null, after its log line, on a device that fails the support test; throws when the native side is
    /// missing. `forcedAd` asks the interstitial manager for an advert that nothing may skip.
    static std::shared_ptr<SessionMService> make(const ALSettings& settings, runtime::ExtensionBridge& extensions,
                                                 ServiceParts parts, std::function<void(std::string_view)> forcedAd);

    SessionMService(runtime::ExtensionBridge& extensions, ServiceParts parts,
                    std::function<void(std::string_view)> forcedAd);
    ~SessionMService() override;

    void initialize() override {}
    std::string getName() const override { return std::string(NAME); }
    void openOverlay() override {}
    void displayScoreboard(std::string_view) override {}
    void hideScoreboard() override {}
    /// Scores are not sent to the service: it rewards actions, not scores.
    void submitScore(std::string_view, double, std::string_view) override {}
    void displayAchievements() override {}
    void grantAchievement(std::string_view id) override;
    bool hasAchievement(std::string_view) override { return false; }
    void receiveGameState(std::string_view state) override;
    bool disableAds() override;

    void logAction() { extension_.logAction("custom"); }
    int rewardsClosed() const { return rewardsClosed_; }
    const ServiceButton* storeButton() const { return button_.get(); }

private:
    void start(std::string_view applicationId);
    void heard(std::string_view code, const runtime::ExtensionValue& detail);
    void portal();
    long long unclaimedCount() const;

    SessionMExtension extension_;
    ServiceParts parts_;
    std::function<void(std::string_view)> forcedAd_;
    int rewardsClosed_ = 0;
    runtime::Ref<ServiceButton> button_;
};

}  // namespace host
