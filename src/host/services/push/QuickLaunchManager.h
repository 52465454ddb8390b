#pragma once
/// The lock-screen quick launcher, switched on by setting `qui` "true": on every main menu it asks the
/// launcher for the player's opt-in, puts a settings button at the stage's top-right corner and lets the
/// overlays show their quick-launch prompt, whose action "showQuickLaunchSettings" opens the launcher's
/// settings as the button does. Any other state takes the button away.

#include "host/core/ALSettings.h"
#include "host/core/IHostServices.h"
#include "host/services/gameservices/ServiceButton.h"
#include "host/services/gameservices/ServiceParts.h"
#include "runtime/extensions/ExtensionBridge.h"

namespace host {

class QuickLaunchManager : public IQuickLaunchManager {
public:
    static constexpr std::string_view EXTENSION_ID = "com.lockscreen.quicklaunch";
    static constexpr std::string_view SETTING = "qui";
    static constexpr std::string_view ACTION = "showQuickLaunchSettings";
    static constexpr std::string_view OVERLAY_LOCATION = "showQuickLaunchSettingsOverlay";
    static constexpr std::string_view BUTTON_PICTURE = "services/quicklaunch_settings.webp";

    QuickLaunchManager(const ALSettings& settings, runtime::ExtensionBridge& extensions, ServiceParts parts);
    ~QuickLaunchManager() override;

    void checkOverlaysWithGameLocation(std::string_view gameState) override;

    bool active() const { return active_; }
    const ServiceButton* settingsButton() const { return button_.get(); }

private:
    void showSettings();
    /// Calls the launcher; its own failures are not the manager's, so they are only logged.
    void call(std::string_view function);

    runtime::ExtensionContext launcher_;
    ServiceParts parts_;
    bool active_ = false;
    runtime::Ref<ServiceButton> button_;
};

}  // namespace host
