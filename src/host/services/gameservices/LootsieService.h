#pragma once
/// Rewards through Lootsie, switched on by setting `lts` ("id,KEY;location,topRight;timer,60000"): an award
/// on a timer and at every level end, and a store button with a badge on the main menu that opens the rewards
/// web view. The display location places the store button, so that it keeps clear of the other services'
/// buttons; the awards are shown where the kit shows them. The host stops and restarts the timer when the game
/// asks to pause and to resume.

#include <memory>
#include <string>

#include "host/core/ALSettings.h"
#include "host/core/IGameServicesAPI.h"
#include "host/services/LootsieExtension.h"
#include "host/services/gameservices/ServiceButton.h"
#include "host/services/gameservices/ServiceParts.h"

namespace host {

class LootsieService : public IGameServicesAPI {
public:
    static constexpr std::string_view NAME = "lootsie";
    static constexpr std::string_view SETTING = "lts";
    static constexpr double TIMER_DELAY = 120000;
    static constexpr std::string_view DEFAULT_POSITION = "default";
    static constexpr std::string_view TOP_LEFT_POSITION = "topLeft";
    static constexpr std::string_view TOP_RIGHT_POSITION = "topRight";
    static constexpr std::string_view BOTTOM_LEFT_POSITION = "bottomLeft";
    static constexpr std::string_view BOTTOM_RIGHT_POSITION = "bottomRight";
    static constexpr std::string_view CENTER_LEFT_POSITION = "centerLeft";
    static constexpr std::string_view CENTER_RIGHT_POSITION = "centerRight";
    static constexpr std::string_view BUTTON_PICTURE = "services/lootsie_store.webp";

    /// Initialises at once; throws when the extension is missing.
    LootsieService(const ALSettings& settings, runtime::ExtensionBridge& extensions, ServiceParts parts);
    ~LootsieService() override;

    /// The award interval that sub-setting `timer` gives: a whole number above 0, else nothing.
    static std::optional<double> awardInterval(const std::optional<std::string>& timer);

    void initialize() override;
    std::string getName() const override { return std::string(NAME); }
    void openOverlay() override {}
    void displayScoreboard(std::string_view) override {}
    void hideScoreboard() override {}
    void submitScore(std::string_view, double, std::string_view) override {}
    void displayAchievements() override { extension_.showWebView(); }
    void grantAchievement(std::string_view id) override;
    bool hasAchievement(std::string_view) override { return false; }
    void receiveGameState(std::string_view state) override;
    bool disableAds() override { return false; }
    void toggleTimer(bool on) override;

    const std::string& displayLocation() const { return location_; }
    const ServiceButton* storeButton() const { return button_.get(); }

private:
    void award(std::string_view id);
    void armTimer();
    void storeTapped();
    /// Where the store button stands for the display location, on the stage as it is now.
    runtime::Point buttonPlace() const;

    const ALSettings& settings_;
    LootsieExtension extension_;
    ServiceParts parts_;
    std::string location_{DEFAULT_POSITION};
    double interval_ = TIMER_DELAY;
    bool timerMade_ = false;
    DelayHandle timer_;
    runtime::Ref<ServiceButton> button_;
};

}  // namespace host
