#pragma once
/// Where a room's picture stands on screen as it zooms and pans: the zoom-in target of a double tap, the bounds
/// a zoomed room is dragged within, and where a hint moves the view. The room is 1024 by 600 scene pixels and
/// fills the screen at zoom 1.

#include "runtime/render/Geometry.h"

namespace games {

inline constexpr double SCENE_WIDTH = 1024;
inline constexpr double SCENE_HEIGHT = 600;
inline constexpr double ZOOM_MIN = 1;
inline constexpr double ZOOM_MAX = 2;
/// Seconds of a zoom in or out, and of a hint's camera move.
inline constexpr double ZOOM_SECONDS = 0.5;
inline constexpr double HINT_CAMERA_SECONDS = 0.4;

/// The room's position after zooming in on `tap` (scene pixels): half the tap point back, at most half the room.
runtime::Point zoomInTarget(runtime::Point tap);

/// Where the room's top-left corner may be dragged at `zoom`: so that it always covers the screen.
runtime::Rect dragBounds(double zoom);

/// Where a hint moves a zoomed view so that the hinted point `at` (scene pixels) is in it: to the right or left
/// edge when it lies more than 150 pixels from the middle, otherwise the middle; to the bottom or top half.
runtime::Point hintCameraTarget(runtime::Point at, double zoom);

}  // namespace games
