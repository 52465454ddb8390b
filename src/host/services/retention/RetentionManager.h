#pragma once
/// The newsletter sign-up, switched on by setting `eml` ("name,Ashgrove;list,news@...;showEmailAd,false;
/// yLocation,80"). Two ways in: an e-mail button on the main menu, and an opt-in overlay that the interstitial
/// manager shows once in place of an advert. Both open the device's mail app on a prepared sign-up message; the
/// app itself sends nothing. The opt-in is a module of art of its own, "newsletterSignUp-l" or "-p" by
/// orientation, whose buttons `btn_signUp` and `btn_noThanks` are found by name.

#include <functional>
#include <string>

#include "host/core/ALSettings.h"
#include "host/core/FileStorage.h"
#include "host/core/IHostServices.h"
#include "host/services/gameservices/ServiceButton.h"
#include "host/services/gameservices/ServiceParts.h"
#include "host/services/retention/NewsletterMail.h"

namespace host {

/// What the newsletter reads and reaches when it is made; all of it outlives the manager.
struct RetentionPorts {
    const ALSettings& settings;
    const FileStorage& files;
    /// "landscape" or "portrait".
    const std::string& orientation;
    ITrackingManager& tracking;
    /// Opens a link outside the app; false when it was refused.
    std::function<bool(const std::string&)> openLink;
};

class RetentionManager : public IRetentionManager {
public:
    static constexpr std::string_view SETTING = "eml";
    static constexpr std::string_view LANDSCAPE_MODULE = "newsletterSignUp-l";
    static constexpr std::string_view PORTRAIT_MODULE = "newsletterSignUp-p";
    static constexpr std::string_view SIGN_UP_BUTTON = "btn_signUp";
    static constexpr std::string_view NO_THANKS_BUTTON = "btn_noThanks";
    static constexpr std::string_view BUTTON_PICTURE = "services/newsletter_button.webp";
    static constexpr std::string_view DEFAULT_SOURCE = "game";
    static constexpr double DEFAULT_Y = 50;
    /// The build values of the list's address and of the publisher's site, whose privacy page the mail links.
    static constexpr std::string_view LIST_ADDRESS_VALUE = "newsletterAddress";
    static constexpr std::string_view DEFAULT_LIST_ADDRESS = "newsletter@glimmerhall.example";
    static constexpr std::string_view DEFAULT_SITE = "https://glimmerhall.example";
    static constexpr std::string_view PRIVACY_PAGE = "/privacypolicy.php";

    RetentionManager(RetentionPorts ports, ServiceParts parts);
    ~RetentionManager() override;

    void receiveGameState(std::string_view gameState) override;
    bool showEmailSignUpAd() override;
    void sendEmail(SignUpSource source);

    const std::string& listAddress() const { return listAddress_; }
    const ServiceButton* emailButton() const { return button_.get(); }
    /// The opt-in's content once it has loaded.
    runtime::DisplayObject* optInOverlay() const { return overlay_.get(); }

private:
    void loadOptIn();
    void optInLoaded(runtime::Ref<runtime::DisplayObject> root);
    void findButtons(runtime::DisplayObject& object);
    void sizeOverlay();
    void closeOverlay();
    void stopInput();
    void resumeInput();
    /// The horizontal and vertical factors from the design area to the stage, 1 unless forced.
    std::pair<double, double> stageFactors() const;

    RetentionPorts ports_;
    ServiceParts parts_;
    bool useEmail_ = false;
    std::string signUpSource_{DEFAULT_SOURCE};
    std::string listAddress_;
    runtime::Ref<ServiceButton> button_;
    DelayHandle loading_;
    /// The opt-in over a shield that keeps taps off the game while it is up.
    runtime::Ref<runtime::Sprite> holder_;
    runtime::Ref<runtime::DisplayObject> overlay_;
};

}  // namespace host
