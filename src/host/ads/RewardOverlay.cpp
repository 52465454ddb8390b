/*
 * Loads one module of art and moves it on and off the stage. A successful load fills the root and
 * its shielded holder together; before that, adding and removing answer false and sizing answers
 * nothing. Only the holder changes parents, so the art and its shield go up and down as one.
 */
#include "host/ads/RewardOverlay.h"

#include "host/services/OverlayArt.h"
#include "runtime/display/Stage.h"

namespace host {

RewardOverlay::RewardOverlay(ServiceParts parts, std::string name, bool landscape, bool stretchToStage)
    : parts_(std::move(parts)), name_(std::move(name)), landscape_(landscape), stretchToStage_(stretchToStage)
{
}

RewardOverlay::~RewardOverlay()
{
    // Without this the holder could stay on the stage after its overlay is gone.
    remove();
}

void RewardOverlay::load(const std::string& address, Loaded loaded, const std::function<void()>& failed)
{
    if (!parts_.hooks.loadModule) {
        failed();
        return;
    }
    loading_ = parts_.hooks.loadModule(
        address,
        [this, loaded = std::move(loaded), failed](runtime::Ref<runtime::DisplayObject> root) {
            if (!root) {
                failed();
                return;
            }
            root_ = std::move(root);
            holder_ = shieldedHolder(name_, root_);
            // Needs the root stored above, and runs before the callback so that it sees the art at
            // its final scale.
            size();
            loaded(*root_);
        },
        [failed](const std::string&) { failed(); });
}

std::optional<double> RewardOverlay::size()
{
    if (!root_ || !stretchToStage_) {
        return std::nullopt;
    }
    const auto design = landscape_ ? LANDSCAPE_DESIGN : PORTRAIT_DESIGN;
    // Each axis gets its own factor, so proportions may change: a 1280 by 900 stage over the 1024
    // by 600 design gives 1.25 across and 1.5 down.
    const double horizontal = parts_.stage.stageWidth() / design.width;
    root_->setScaleX(horizontal);
    root_->setScaleY(parts_.stage.stageHeight() / design.height);
    return horizontal;
}

bool RewardOverlay::add()
{
    if (!holder_) {
        return false;
    }
    // Taken off first, so that showing it again puts it back on top.
    if (holder_->parent()) {
        holder_->parent()->removeChild(*holder_);
    }
    parts_.addOnTop(holder_);
    return true;
}

bool RewardOverlay::remove()
{
    if (!holder_ || !holder_->parent()) {
        return false;
    }
    holder_->parent()->removeChild(*holder_);
    return true;
}

}  // namespace host
