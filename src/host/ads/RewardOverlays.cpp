/*
 * Loads the three overlays and connects their art to the offer's texts and the player's answers.
 * As each module arrives, its named children are walked once: text fields are filled and
 * remembered, buttons are bound. The stored texts link the two directions, since art that loads
 * late reads them while binding, and a later change is written to the fields already found.
 */
#include "host/ads/RewardOverlays.h"

#include <fmt/format.h>

#include "host/core/ALSettings.h"
#include "host/core/FileStorage.h"
#include "host/services/OverlayArt.h"
#include "runtime/text/TextField.h"

namespace host {

namespace {

constexpr std::string_view NO_SCALE_FORCED = "noScaleForced";

std::string moduleName(std::string_view base, bool landscape)
{
    // For example, "rewardSuccess" becomes "rewardSuccess-l" in landscape and "rewardSuccess-p" in
    // portrait.
    return std::string(base) + (landscape ? "-l" : "-p");
}

}  // namespace

RewardOverlays::RewardOverlays(const AdParts& parts, Answers answers, const Texts& texts)
    : log_(parts.display.log), answers_(std::move(answers)), texts_(texts),
      failure_(parts.display, "rewardFailure", parts.setup.orientation != "portrait",
               parts.setup.settings.is("stg", NO_SCALE_FORCED)),
      success_(parts.display, "rewardSuccess", parts.setup.orientation != "portrait",
               parts.setup.settings.is("stg", NO_SCALE_FORCED)),
      optIn_(parts.display, "brandOptIn", parts.setup.orientation != "portrait",
             parts.setup.settings.is("stg", NO_SCALE_FORCED))
{
    // Anything but the exact word "portrait" counts as landscape, as in the initialisers above.
    // Loading waits for the constructor's body because the callbacks write to the screens and text
    // fields, which are declared after the overlays and must exist by then.
    const bool landscape = parts.setup.orientation != "portrait";
    const auto& files = parts.setup.files;
    const std::string failurePath = files.getFilePath(moduleName("rewardFailure", landscape));
    if (!landscape) {
        log_.debug("Loading:" + failurePath);
    }
    load(failure_, failurePath, "reward failure Overlay load complete");
    load(success_, files.getFilePath(moduleName("rewardSuccess", landscape)), "reward successOverlay load complete");
    load(optIn_, files.getFilePath(moduleName("brandOptIn", landscape)), "optIn Overlay load complete");
}

RewardOverlays::~RewardOverlays() = default;

void RewardOverlays::load(RewardOverlay& overlay, const std::string& address, const std::string& completeLine)
{
    overlay.load(
        address,
        [this, &overlay, completeLine](runtime::DisplayObject& root) {
            log_.debug(completeLine);
            // The overlay has already sized itself at this point; asking again brings back the
            // scale so that it can be logged.
            size(overlay);
            bindParts(root);
            // Compared by address, as the three overlays share this callback and only the opt-in
            // has screens.
            if (&overlay == &optIn_) {
                screens_ = std::make_unique<OptInScreens>(root);
            }
        },
        [this] { log_.debug("Error loading overlay"); });
}

void RewardOverlays::bindParts(runtime::DisplayObject& root)
{
    // One walk serves all three overlays: a name that is absent from this art is simply not bound,
    // and children with other names are left alone.
    forEachOverlayPart(root, log_, [this](runtime::DisplayObject& child) {
        const std::string& name = child.name();
        auto* text = dynamic_cast<runtime::TextField*>(&child);
        if (text && name == "achievementText") {
            // Held weakly, so this object does not keep a field alive once its art is gone.
            titleTextField_ = text->self<runtime::TextField>();
            text->setText(texts_.title);
        } else if (text && name == "rewardText") {
            rewardTextField_ = text->self<runtime::TextField>();
            text->setText(texts_.offer);
        } else if (text && name == "finalRewardText") {
            finalRewardText_ = text->self<runtime::TextField>();
            text->setText(texts_.confirmation);
        } else if (name == "btn_claimReward") {
            bindOverlayButton(child, &child, answers_.claim);
        } else if (name == "btn_cancel") {
            bindOverlayButton(child, &child, answers_.cancel);
        } else if (name == "btn_closeFailure") {
            bindOverlayButton(child, &child, answers_.closeFailure);
        } else if (name == "btn_closeConfirmation") {
            bindOverlayButton(child, &child, answers_.closeConfirmation);
        }
    });
}

void RewardOverlays::setTexts(const Texts& texts)
{
    // Stored before any field is touched, so that an overlay still loading picks up the new texts
    // when it binds its parts. Fields not yet found, or already gone, fail to lock and are
    // skipped.
    texts_ = texts;
    if (auto field = titleTextField_.lock()) {
        field->setText(texts_.title);
    }
    if (auto field = rewardTextField_.lock()) {
        field->setText(texts_.offer);
    }
    if (auto field = finalRewardText_.lock()) {
        field->setText(texts_.confirmation);
    }
}

void RewardOverlays::size(RewardOverlay& overlay) const
{
    // There is no scale, and so no log line, while the art is absent or when stretching is off.
    if (const auto scale = overlay.size()) {
        log_.debug(fmt::format("RewardAdManager: Scaling overlay.  Scale:{}", *scale));
    }
}

}  // namespace host
