#pragma once
/// How a tween runs besides its values: its ease, delay, callbacks, overwriting, repeats and an optional circle
/// path for its position.

#include <functional>
#include <optional>

#include "runtime/render/Geometry.h"
#include "runtime/time/Easing.h"

namespace runtime {

/// What a tween does, when it starts, to the other tweens of its target.
enum class Overwrite {
    none,
    /// Takes its properties from the tweens that are running on the target; one left with none stops.
    byProperty,
    /// Stops every tween of the target made before it, running or waiting.
    all,
};

/// Moves x and y along a circle: from the start angle to the end angle (degrees, 0 to the right of the centre,
/// clockwise as y grows downwards), plus whole extra turns.
struct CirclePath {
    Point centre;
    double radius = 0;
    double startAngle = 0;
    double endAngle = 360;
    bool clockwise = true;
    int extraTurns = 0;
};

struct TweenOptions {
    /// The group's default when not given.
    std::optional<Ease> ease;
    double delay = 0;  // seconds
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    /// The group's default when not given.
    std::optional<Overwrite> overwrite;
    /// Further cycles after the first; -1 repeats for ever.
    int repeat = 0;
    /// Every other cycle runs backwards.
    bool yoyo = false;
    std::optional<CirclePath> circle;
    /// Made paused: it waits, delay and all, until resumed.
    bool paused = false;
};

}  // namespace runtime
