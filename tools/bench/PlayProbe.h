#pragma once
/// Play in a room, two ways. On the real clock, a find every five seconds: the CPU that the loop uses drawing only
/// what changed, over the CPU of the same play with the whole stage redrawn sixty times a second. And on the
/// virtual clock without drawing, as the tests play: how many times faster than real time play runs.

#include "bench/Figures.h"
#include "bench/ProbeOptions.h"

namespace bench {

/// {"figures":{"playCpuRatio":...,"simSpeed":...},"notes":[...]}
Json playProbe(const ProbeOptions& options);

}  // namespace bench
