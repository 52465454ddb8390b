#pragma once
/// A tour of every room of the three games, as a player opens them one after another from each game's map, each
/// played to its end so that the next opens. It measures how long each room takes from the tap to its first
/// frame, how a whole redraw of each compares with the cheapest frame there is, and the tour's peak memory.

#include "bench/Figures.h"
#include "bench/ProbeOptions.h"

namespace bench {

/// {"figures":{"roomOpenMs":...,"frameRatio":...,"peakRssMb":...},"notes":[...]}
Json roomTour(const ProbeOptions& options);

}  // namespace bench
