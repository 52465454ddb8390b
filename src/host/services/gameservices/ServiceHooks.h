#pragma once
/// What the game services, tracking, the newsletter, push, quick launch and sharing ask of the host beyond what
/// start-up hands every service: the top of the stage, the hosted game, the overlays and their action verbs,
/// and modules of art. The host fills it once; a hook it leaves empty does nothing.

#include <functional>
#include <string>
#include <string_view>

#include "host/core/Delays.h"
#include "runtime/display/DisplayObject.h"

namespace host {

/// Loads a module of art and hands back its root symbol, never inside the call; dropping the handle cancels.
using ModuleRootLoader = std::function<DelayHandle(const std::string& address,
                                                   std::function<void(runtime::Ref<runtime::DisplayObject>)> loaded,
                                                   std::function<void(const std::string& error)> failed)>;

struct ServiceHooks {
    /// Puts an object on top of the stage as one of the host's own layers, which unloading a game leaves alone.
    std::function<void(const runtime::Ref<runtime::DisplayObject>&)> addOnTop;
    /// Sends a word to the hosted game; nothing when no game is hosted.
    std::function<void(std::string_view word)> notifyGame;
    /// Tells the overlays a location, as a game state does.
    std::function<void(std::string_view location)> checkOverlays;
    /// Registers a verb that overlay actions may name.
    std::function<void(const std::string& verb, std::function<void()> run)> registerAction;
    ModuleRootLoader loadModule;
};

}  // namespace host
