#pragma once
/// Frame times where the games draw the most from one frame to the next: a zoomed room dragged about, a torch
/// dragged over a dark room, the blur that ends a room, the cascades of a match-three board and the fireworks of
/// a won number board. Each effect is played frame by frame at 60 Hz and every frame is timed as the window would
/// get it, its play and its drawing; the figure is the 99th percentile of the worst effect.

#include "bench/Figures.h"
#include "bench/ProbeOptions.h"

namespace bench {

/// {"figures":{"frameP99Ms":...},"notes":[...]}
Json effectProbe(const ProbeOptions& options);

}  // namespace bench
