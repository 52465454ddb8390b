/*
 * Remembers where a press began and answers the first move beyond the threshold with a direction.
 */
#include "games/minigames/rules/DragGesture.h"

#include <cmath>

namespace games {

void DragGesture::press(runtime::Point at)
{
    pressAt_ = at;
    pressed_ = true;
}

std::optional<Direction> DragGesture::move(runtime::Point to)
{
    if (!pressed_) {
        return std::nullopt;
    }
    const runtime::Point offset = to - pressAt_;
    if (offset.length() <= threshold_) {
        return std::nullopt;
    }
    // Ends the press, so later moves answer nothing until press() is called again.
    pressed_ = false;
    return directionOf(offset);
}

Direction DragGesture::directionOf(runtime::Point offset)
{
    // (-12, 5) gives Left and (8, 8) gives Down.
    if (std::abs(offset.x) > std::abs(offset.y)) {
        return offset.x > 0 ? Direction::Right : Direction::Left;
    }
    return offset.y > 0 ? Direction::Down : Direction::Up;
}

}  // namespace games
