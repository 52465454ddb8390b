#pragma once
/// What the menus of an overlay draw with and hand their actions to: the asset packs' pictures and fonts, the
/// action dispatcher, the configuration variables that texts and actions name in braces, and the text faces.
/// All of it outlives the menus.

#include <functional>
#include <memory>
#include <string_view>

#include "host/core/GameConfig.h"
#include "host/services/overlays/ActionManager.h"
#include "host/services/overlays/AssetLibrary.h"
#include "runtime/text/FontLibrary.h"

namespace host {

struct MenuContext {
    /// The family that every embedded menu text is drawn in, whatever its document names; a pack must make it
    /// available.
    static constexpr std::string_view MENU_FACE = "Cooper Black";
    /// The face of texts that ask for the device's font instead of an embedded one.
    static constexpr std::string_view DEVICE_FACE = "Arial";

    const AssetLibrary& assets;
    ActionManager& actions;
    const GameConfig& config;
    std::shared_ptr<const runtime::FontLibrary> fonts;
    std::function<void(std::string_view line)> trace;
};

}  // namespace host
