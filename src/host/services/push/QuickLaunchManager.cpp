/*
 * Runs the launcher extension when its setting is "true", with a button and an action that both
 * open its settings. Otherwise the constructor returns early, and `active_` stays false and
 * `button_` null, which the later methods test.
 */
#include "host/services/push/QuickLaunchManager.h"

namespace host {

QuickLaunchManager::QuickLaunchManager(const ALSettings& settings, runtime::ExtensionBridge& extensions,
                                       ServiceParts parts)
    : launcher_(extensions.find(EXTENSION_ID)), parts_(std::move(parts))
{
    if (!settings.is(SETTING, "true")) {
        return;
    }
    parts_.log.debug("QuickLaunch Creating");
    // A failure in either call is logged by `call` and does not stop the setup, so `active_` does
    // not prove that the extension works.
    call("create");
    call("init");
    parts_.log.debug("QuickLaunch Finished");
    active_ = true;
    button_ = runtime::make<ServiceButton>(parts_.package, BUTTON_PICTURE, "quickLaunchSettings", [this] {
        parts_.log.debug("QuickLaunch onShowSettings");
        showSettings();
    });
    // Aligns the right edges: a 64 wide picture on a 1024 wide stage goes to x = 960.
    button_->setX(parts_.stage.stageWidth() - button_->pictureWidth());
    if (parts_.hooks.registerAction) {
        parts_.hooks.registerAction(std::string(ACTION), [this] {
            parts_.log.debug("QuickLaunch onShowSettings");
            showSettings();
        });
    }
}

QuickLaunchManager::~QuickLaunchManager()
{
    if (button_) {
        button_->remove();
    }
}

void QuickLaunchManager::call(std::string_view function)
{
    try {
        launcher_.call(function);
    } catch (const runtime::ExtensionError& error) {
        parts_.log.debug("QuickLaunch: " + std::string(function) + " failed: " + error.what());
    }
}

void QuickLaunchManager::showSettings()
{
    call("showSettings");
}

void QuickLaunchManager::checkOverlaysWithGameLocation(std::string_view gameState)
{
    if (!active_) {
        return;
    }
    parts_.log.debug("QuickLaunch: received game state: " + std::string(gameState));
    if (gameState == "main_menu") {
        parts_.log.debug("QuickLaunch Showing Opt-In");
        call("showOptIn");
        parts_.addOnTop(button_);
        if (parts_.hooks.checkOverlays) {
            parts_.hooks.checkOverlays(OVERLAY_LOCATION);
        }
    } else {
        // Needs no null test, since `active_` is true only where the constructor also built the
        // button.
        button_->remove();
    }
}

}  // namespace host
