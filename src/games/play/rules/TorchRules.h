#pragma once
/// The rules of a torch room apart from its drawing: whether a press moves the torch or grabs it, where a double
/// tap zooms to, and how holding the pointer near a screen edge scrolls a zoomed room.

#include "runtime/render/Geometry.h"

namespace games {

/// Where the curtain, mask and torch stand when the room opens: its middle.
inline constexpr runtime::Point TORCH_START{512, 300};
inline constexpr double TORCH_ALPHA = 0.8;
/// Seconds the torch takes to glide to a press or to a hinted item.
inline constexpr double TORCH_GLIDE_SECONDS = 0.4;
/// Below this scene y a press always grabs the torch: the panel's strip is no place to send it.
inline constexpr double TORCH_PRESS_LOWEST = 490;
/// The torch's scale while zoomed, so that it keeps its size on screen.
inline constexpr double TORCH_ZOOMED_SCALE = 0.5;

/// Whether a press at `press` (scene pixels) sends the torch there rather than grabbing it: it is further than
/// half the torch's width from its centre, and above the panel's strip.
bool pressSendsTorch(runtime::Point press, runtime::Point torch, double torchWidth);

/// The room's position after zooming in on `tap`, unbounded: the torch room scrolls instead of dragging.
runtime::Point torchZoomTarget(runtime::Point tap);

/// One frame of edge scrolling with the pointer at `pointer` (screen) and the room at `room`: the room's new
/// position, and on which axes it moved (the torch follows the pointer on those).
struct EdgeScroll {
    runtime::Point room;
    bool movedX = false;
    bool movedY = false;
};
EdgeScroll edgeScroll(runtime::Point pointer, runtime::Point room);

}  // namespace games
