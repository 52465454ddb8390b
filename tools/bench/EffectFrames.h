#pragma once
/// What the effect probes share: one frame of an effect played and timed as the window would get it, and the
/// frames of one effect kept under its name.

#include <optional>
#include <string>
#include <vector>

namespace bench {

class Pilot;

/// One frame at 60 Hz.
inline constexpr double FRAME_S = 1.0 / 60;

/// The frame times of one effect, in milliseconds.
struct EffectTimes {
    std::string name;
    std::vector<double> ms;
};

/// Runs one frame of play and draws what changed; the milliseconds both took, or nothing when nothing was
/// drawn (a still frame costs the window nothing).
std::optional<double> playFrame(Pilot& pilot);

}  // namespace bench
