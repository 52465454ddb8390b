#include "bench/ProcessGauge.h"

#include <ctime>
#include <fstream>
#include <malloc.h>
#include <string>

namespace bench {

namespace {

constexpr double KB_PER_MB = 1024;
constexpr double NS_PER_S = 1e9;

/// A line of /proc/self/status such as "VmRSS:  123 kB", in megabytes; 0 when it is missing.
double statusMb(const std::string& key)
{
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word) {
        if (word == key + ":") {
            double kb = 0;
            status >> kb;
            return kb / KB_PER_MB;
        }
    }
    return 0;
}

}  // namespace

double cpuSeconds()
{
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / NS_PER_S;
}

double residentMb()
{
    // Freed memory that the allocator keeps for reuse is no growth of ours: hand it back before looking.
    malloc_trim(0);
    return statusMb("VmRSS");
}

double peakResidentMb()
{
    return statusMb("VmHWM");
}

std::int64_t monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

}  // namespace bench
