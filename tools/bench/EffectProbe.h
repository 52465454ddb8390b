#pragma once
/// Frame times where the games draw the most from one frame to the next: a zoomed room dragged about, and the
/// blur that ends a room. Each effect is played frame by frame at 60 Hz and every frame is timed as the window
/// would get it; the figure is the 99th percentile of the worst effect.

#include "bench/Figures.h"
#include "bench/ProbeOptions.h"

namespace bench {

/// {"figures":{"frameP99Ms":...},"notes":[...]}
Json effectProbe(const ProbeOptions& options);

}  // namespace bench
