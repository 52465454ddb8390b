#pragma once
/// The benchmark's figures: what each measures, its goal, and how a run's results are shown, as a table for
/// people or one JSON object for scripts.

#include <array>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace bench {

using Json = nlohmann::ordered_json;

struct Figure {
    std::string_view key;
    std::string_view what;
    double goal;
    /// Whether the goal is a ceiling (most figures) or a floor (the speed of play without drawing).
    bool under;
    int decimals;
    /// A count measured with the figure that the goal wants at zero (frames drawn while idle); empty for none.
    std::string_view mustBeNone = {};
};

inline constexpr std::array FIGURES = {
    Figure{"idleCpuShare", "the picker, untouched, in cores, with no frame drawn", 0.01, true, 4, "idleFrames"},
    Figure{"playCpuRatio", "CPU of a minute in a room, over that minute redrawn whole at 60 Hz", 0.15, true, 3},
    Figure{"frameRatio", "a whole redraw of the busiest room, over one stage-sized textured quad", 3, true, 2},
    Figure{"frameP99Ms", "99th percentile frame of the worst effect", 16.7, true, 1},
    Figure{"firstFrameMs", "process start to first frame", 400, true, 0},
    Figure{"roomOpenMs", "the tap to the room's first frame, slowest room", 100, true, 0},
    Figure{"peakRssMb", "peak memory over a tour of every room", 250, true, 0},
    Figure{"rssGrowth", "memory after 100 loads and quits of the games, over that after 10", 1.05, true, 3},
    Figure{"simSpeed", "play without drawing, in times real time", 200, false, 0},
};

/// The benchmark's figures in the table's order, null where a probe measured nothing.
Json figuresOf(const Json& measured);
/// A table: each figure, its value, its goal and whether it is met; then what the probes noted.
std::string table(const Json& measured, const Json& notes);

}  // namespace bench
