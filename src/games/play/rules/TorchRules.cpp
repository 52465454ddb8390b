#include "games/play/rules/TorchRules.h"

#include "games/play/rules/SceneCamera.h"

namespace games {

namespace {

constexpr double EDGE_BAND = 120;
constexpr double SCROLL_STEP = 10;
// A zoomed torch room scrolls only while its corner is within these: the left 768 and top 450 pixels of the
// room are reached by scrolling, the rest by a hint's camera move.
constexpr double SCROLL_LEFT_LIMIT = -502;
constexpr double SCROLL_RIGHT_LIMIT = -10;
constexpr double SCROLL_UP_LIMIT = -290;
constexpr double SCROLL_DOWN_LIMIT = -10;

}  // namespace

bool pressSendsTorch(runtime::Point press, runtime::Point torch, double torchWidth)
{
    return (press - torch).length() > torchWidth / 2 && press.y < TORCH_PRESS_LOWEST;
}

runtime::Point torchZoomTarget(runtime::Point tap)
{
    return {-tap.x / 2, -tap.y / 2};
}

EdgeScroll edgeScroll(runtime::Point pointer, runtime::Point room)
{
    EdgeScroll scroll{room};
    if (pointer.x > SCENE_WIDTH - EDGE_BAND && room.x > SCROLL_LEFT_LIMIT) {
        scroll.room.x -= SCROLL_STEP;
        scroll.movedX = true;
    } else if (pointer.x < EDGE_BAND && room.x < SCROLL_RIGHT_LIMIT) {
        scroll.room.x += SCROLL_STEP;
        scroll.movedX = true;
    }
    if (pointer.y > SCENE_HEIGHT - EDGE_BAND && room.y > SCROLL_UP_LIMIT) {
        scroll.room.y -= SCROLL_STEP;
        scroll.movedY = true;
    } else if (pointer.y < EDGE_BAND && room.y < SCROLL_DOWN_LIMIT) {
        scroll.room.y += SCROLL_STEP;
        scroll.movedY = true;
    }
    return scroll;
}

}  // namespace games
