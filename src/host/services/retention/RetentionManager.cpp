/*
 * Runs the newsletter's button and opt-in overlay, which meet in sendEmail. The constructor reads
 * the settings, makes the button and starts loading the opt-in; the overlay becomes usable when
 * optInLoaded has run, and until then showEmailSignUpAd answers false. Game states put the button
 * on the stage or take it off. useEmail_ is set together with button_, so code that has checked
 * the flag may use the button without a null test. In the same way overlay_ and holder_ are set
 * together.
 */
#include "host/services/retention/RetentionManager.h"

#include <fmt/format.h>

#include "host/core/BuildValues.h"
#include "host/services/OverlayArt.h"

namespace host {

namespace {
constexpr std::string_view NO_SCALE_FORCED = "noScaleForced";
}  // namespace

// The list's address is settled in three steps: the default, replaced by the build value if there
// is one, replaced in turn by the setting's "list" entry.
RetentionManager::RetentionManager(RetentionPorts ports, ServiceParts parts)
    : ports_(std::move(ports)), parts_(std::move(parts)),
      listAddress_(ports_.settings.buildValue(LIST_ADDRESS_VALUE).value_or(std::string(DEFAULT_LIST_ADDRESS)))
{
    // Without the setting there is no button and no load; useEmail_ stays false and turns later
    // game states and advert requests into no-ops.
    if (!ports_.settings.has(SETTING)) {
        return;
    }
    useEmail_ = true;
    button_ = runtime::make<ServiceButton>(parts_.package, BUTTON_PICTURE, "emailButton", [this] {
        ports_.tracking.trackCustomEvent("EmailOpenedFromMenu");
        sendEmail(SignUpSource::FromMenu);
    });
    button_->setY(DEFAULT_Y);
    if (const auto name = ports_.settings.getSubSetting(SETTING, "name")) {
        signUpSource_ = *name;
    }
    if (const auto list = ports_.settings.getSubSetting(SETTING, "list")) {
        listAddress_ = *list;
    }
    loadOptIn();
}

RetentionManager::~RetentionManager()
{
    // What the manager put on the stage goes with it.
    if (button_) {
        button_->remove();
    }
    // The holder has a parent only while the opt-in is up, so a closed or never shown opt-in needs
    // no removal.
    if (holder_ && holder_->parent()) {
        holder_->parent()->removeChild(*holder_);
    }
}

void RetentionManager::loadOptIn()
{
    if (!parts_.hooks.loadModule) {
        parts_.log.debug("RetentionManager: Error loading overlay");
        return;
    }
    const auto module = ports_.orientation == "portrait" ? PORTRAIT_MODULE : LANDSCAPE_MODULE;
    loading_ = parts_.hooks.loadModule(
        ports_.files.getFilePath(module),
        [this](runtime::Ref<runtime::DisplayObject> root) { optInLoaded(std::move(root)); },
        [this](const std::string& error) {
            // No retry: the opt-in stays absent for the run, and the advert it would replace goes ahead.
            parts_.log.debug("RetentionManager: Error loading overlay");
            parts_.log.trace("newsletter opt-in: " + error);
        });
}

void RetentionManager::optInLoaded(runtime::Ref<runtime::DisplayObject> root)
{
    if (!root) {
        parts_.log.debug("RetentionManager: Error loading overlay");
        return;
    }
    parts_.log.debug("RetentionManager: optIn Overlay load complete");
    overlay_ = std::move(root);
    // The holder must exist before findButtons runs, because the button bindings are given its
    // pointer.
    holder_ = shieldedHolder("newsletterOptIn", overlay_);
    sizeOverlay();
    findButtons(*overlay_);
}

// The axes are scaled independently, so the art fills the stage even when its shape differs from
// the design area. A stage twice as wide as the design area and equally high gives {2, 1}.
std::pair<double, double> RetentionManager::stageFactors() const
{
    if (!ports_.settings.is("stg", NO_SCALE_FORCED)) {
        return {1, 1};
    }
    const auto design = ports_.orientation == "portrait" ? PORTRAIT_DESIGN : LANDSCAPE_DESIGN;
    return {parts_.stage.stageWidth() / design.width, parts_.stage.stageHeight() / design.height};
}

void RetentionManager::sizeOverlay()
{
    // Without the forced mode the overlay's own scale is left untouched rather than set to 1.
    if (!overlay_ || !ports_.settings.is("stg", NO_SCALE_FORCED)) {
        return;
    }
    const auto [horizontal, vertical] = stageFactors();
    overlay_->setScaleX(horizontal);
    overlay_->setScaleY(vertical);
    parts_.log.debug(fmt::format("RetentionManager:  Scaling overlay.  Scale:{}", horizontal));
}

void RetentionManager::findButtons(runtime::DisplayObject& object)
{
    forEachOverlayPart(object, parts_.log, [this](runtime::DisplayObject& child) {
        if (child.name() == SIGN_UP_BUTTON) {
            parts_.log.debug("RetentionManager: Found user sign up button.");
            bindOverlayButton(child, holder_.get(), [this] {
                ports_.tracking.trackCustomEvent("EmailOpenedFromAd");
                // The mail is opened first and the overlay closed after it; closing does not
                // depend on whether the link was accepted.
                sendEmail(SignUpSource::FromAd);
                closeOverlay();
            });
        } else if (child.name() == NO_THANKS_BUTTON) {
            bindOverlayButton(child, holder_.get(), [this] {
                ports_.tracking.trackCustomEvent("EmailCancelledFromAd");
                closeOverlay();
            });
        }
    });
}

// True tells the caller that the opt-in is on the stage and takes the advert's place; false means
// the advert should go ahead. The tests run from the setting to the loaded art, so holder_ is
// known to be set by the time it is used.
bool RetentionManager::showEmailSignUpAd()
{
    if (!useEmail_) {
        return false;
    }
    // Only the exact text "false" turns the opt-in off. A missing entry compares unequal and
    // leaves it on.
    if (ports_.settings.getSubSetting(SETTING, "showEmailAd") == "false") {
        parts_.log.debug("RetentiondManager: Email Ad Disabled");
        return false;
    }
    if (!overlay_) {
        return false;
    }
    parts_.log.debug("RetentiondManager: showEmailSignUpAd");
    // Already up: a second request still answers true, but does not add the holder again.
    if (holder_->parent()) {
        return true;
    }
    // Sized again at each showing, since the stage may have changed since the art was loaded.
    sizeOverlay();
    stopInput();
    parts_.addOnTop(holder_);
    return true;
}

// Does nothing to the stage when the opt-in is not up. The holder and its content are kept, so the
// same overlay can be shown again.
void RetentionManager::closeOverlay()
{
    if (holder_ && holder_->parent()) {
        holder_->parent()->removeChild(*holder_);
    }
    resumeInput();
}

void RetentionManager::stopInput()
{
    parts_.log.debug("RetentiondManager: stopInput");
    // Our games draw through the runtime's own display tree; the shield under the opt-in takes their taps.
    parts_.log.debug("RetentionManager: no GPU display framework found, the shield holds the game's input");
}

void RetentionManager::resumeInput()
{
    parts_.log.debug("RetentionManager: resumeInput");
    parts_.log.debug("RetentionManager: no GPU display framework found, nothing to resume");
}

void RetentionManager::receiveGameState(std::string_view gameState)
{
    parts_.log.debug("RetentionManager: received game state: " + std::string(gameState));
    if (!useEmail_) {
        return;
    }
    if (gameState == "main_menu") {
        parts_.log.debug("RetentionManager: Showing Email Button");
        const auto [horizontal, vertical] = stageFactors();
        const auto y = ports_.settings.getSubSetting(SETTING, "yLocation");
        double yLocation = DEFAULT_Y;
        if (y) {
            // std::stod throws on text that does not start with a number and on values out of
            // range; both fall back to the default. Trailing text is ignored, so "80px" reads as
            // 80.
            try {
                yLocation = std::stod(*y);
            } catch (const std::exception&) {
                yLocation = DEFAULT_Y;
            }
        }
        // The setting is in design units and is scaled with the stage: 80 at a vertical factor of
        // 1.5 puts the button at 120.
        button_->setY(yLocation * vertical);
        button_->setScaleX(horizontal);
        button_->setScaleY(vertical);
        parts_.addOnTop(button_);
    } else {
        button_->remove();
    }
}

void RetentionManager::sendEmail(SignUpSource source)
{
    parts_.log.debug("RetentionManager: Opening Email");
    const auto site = ports_.settings.buildValue(BuildValues::PUBLISHER_SITE);
    // A build value that is present but empty counts as missing, otherwise the mail would carry a
    // bare path instead of a full link.
    const std::string privacy =
        (site && !site->empty() ? *site : std::string(DEFAULT_SITE)) + std::string(PRIVACY_PAGE);
    const auto link = newsletterMailLink(listAddress_, newsletterMail(source, signUpSource_, privacy));
    if (ports_.openLink) {
        ports_.openLink(link);
    }
    parts_.log.debug("RetentionManager: Email should have opened");
}

}  // namespace host
