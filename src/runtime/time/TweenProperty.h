#pragma once
/// One number that a tween moves: how to read and write it on the target, where it goes, and the name by which
/// tweens of the same target overwrite each other ("x", "glow.alpha", a game object's "volume").

#include <functional>
#include <optional>
#include <string>

namespace runtime {

struct TweenProperty {
    std::string name;
    std::function<double()> read;
    std::function<void(double)> write;
    double to = 0;
    /// Where the tween starts; without it, wherever the target stands when the tween starts.
    std::optional<double> from;
    /// Written rounded to a whole number: a clip's frame, a colour channel.
    bool whole = false;
};

}  // namespace runtime
