#pragma once
/// What the overlays take from the host: the stage and the host's way of putting a layer of its own on it, the
/// design area's orientation and scaling, the device-bound store (absent when the build skips it), the store page
/// opener, the rewarded-video manager and the two logs. The host outlives its overlays.

#include <functional>
#include <string>
#include <string_view>

#include "host/core/IAdManagers.h"
#include "host/core/IDeviceSharedObject.h"
#include "runtime/display/Stage.h"

namespace host {

struct OverlayHost {
    runtime::Stage& stage;
    /// Inserts `layer` among the stage's children at `index`, as a layer that unloading a game leaves in place.
    std::function<void(const runtime::Ref<runtime::DisplayObject>& layer, int index)> addLayer;
    /// "landscape" or "portrait".
    std::string orientation;
    /// Setting `stg` "noScaleForced": the design area is stretched to the stage.
    bool scaleToStage = false;
    /// Null when there is no store.
    std::function<IDeviceSharedObject*()> deviceStore;
    std::function<void(const std::string& packageName)> openAppPurchasePage;
    /// Null when there is no rewarded-video manager.
    std::function<IRewardAdManager*()> rewards;
    /// The host's debug log, and the developer trace.
    std::function<void(std::string_view line)> debug;
    std::function<void(std::string_view line)> trace;
};

}  // namespace host
