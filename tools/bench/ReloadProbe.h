#pragma once
/// Loads and quits the three games in turn from the picker, a hundred times, and compares the memory held after
/// the hundredth with that after the tenth: what a game leaves behind when it goes shows as growth.

#include "bench/Figures.h"
#include "bench/ProbeOptions.h"

namespace bench {

/// {"figures":{"rssGrowth":...},"notes":[...]}
Json reloadProbe(const ProbeOptions& options);

}  // namespace bench
