#include "games/play/rules/SceneCamera.h"

#include <algorithm>
#include <cmath>

namespace games {

namespace {

// How far from the middle a hinted point may lie and still be shown with the middle of the room.
constexpr double HINT_MIDDLE_BAND = 150;

}  // namespace

runtime::Point zoomInTarget(runtime::Point tap)
{
    return {std::max(-tap.x / 2, -SCENE_WIDTH / 2), std::max(-tap.y / 2, -SCENE_HEIGHT / 2)};
}

runtime::Rect dragBounds(double zoom)
{
    return {SCENE_WIDTH - SCENE_WIDTH * zoom, SCENE_HEIGHT - SCENE_HEIGHT * zoom, SCENE_WIDTH * zoom - SCENE_WIDTH,
            SCENE_HEIGHT * zoom - SCENE_HEIGHT};
}

runtime::Point hintCameraTarget(runtime::Point at, double zoom)
{
    const double rightEdge = SCENE_WIDTH - SCENE_WIDTH * zoom;
    const double bottomEdge = SCENE_HEIGHT - SCENE_HEIGHT * zoom;
    double x = rightEdge / 2;
    if (std::abs(at.x - SCENE_WIDTH / 2) > HINT_MIDDLE_BAND) {
        x = at.x > SCENE_WIDTH / 2 ? rightEdge : 0;
    }
    const double y = at.y > SCENE_HEIGHT / 2 ? bottomEdge : 0;
    return {x, y};
}

}  // namespace games
