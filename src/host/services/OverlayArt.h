#pragma once
/// What the services' overlays of loaded art share: the design areas they are stretched from, the clear shield
/// that holds the game's taps while one is up, the walk that finds the named parts of the art, and the binding
/// of its buttons.

#include <functional>
#include <string>

#include "host/services/ServiceLog.h"
#include "runtime/display/Sprite.h"
#include "runtime/render/Geometry.h"

namespace host {

inline constexpr runtime::Size LANDSCAPE_DESIGN{1024, 600};
inline constexpr runtime::Size PORTRAIT_DESIGN{600, 1024};

/// A holder named `name` with `art` over a clear shield, so that no tap reaches what lies beneath.
runtime::Ref<runtime::Sprite> shieldedHolder(const std::string& name, const runtime::Ref<runtime::DisplayObject>& art);

/// Visits each child of `object`, logging what it meets. Only the first child of each level is searched deeper:
/// art often wraps its parts in one frame.
void forEachOverlayPart(runtime::DisplayObject& object, const ServiceLog& log,
                        const std::function<void(runtime::DisplayObject& part)>& visit);

/// Runs `run` on a tap of `button`, which the tap goes no further than; as long as `owner` lives. A button that
/// already answers taps keeps its own handler, as the host's button adapter does.
void bindOverlayButton(runtime::DisplayObject& button, const runtime::Object* owner, std::function<void()> run);

}  // namespace host
