#pragma once
/// What the benchmark reads off its own process: the CPU it has used on all its threads (the software GL draws
/// on several), its resident memory now and at its peak, and a clock that other processes share.

#include <cstdint>

namespace bench {

/// CPU seconds used by every thread of this process so far.
double cpuSeconds();
/// Resident memory now, in megabytes, once the allocator has handed back what it holds free.
double residentMb();
/// The most resident memory this process has held, in megabytes.
double peakResidentMb();
/// Nanoseconds on the system's monotonic clock, which a parent and its child read alike.
std::int64_t monotonicNs();

}  // namespace bench
