#pragma once
/// The figures that only the desktop machine shows truly: how long from the process's start to its first frame,
/// and how much CPU the untouched picker uses, on a real display (the benchmark's own virtual X server) with
/// the real clock and the loop's real sleep.

#include "bench/Figures.h"
#include "bench/ProbeOptions.h"

namespace bench {

/// {"figures":{"firstFrameMs":...,"idleCpuShare":...},"notes":[...]}
Json desktopProbe(const ProbeOptions& options);

}  // namespace bench
