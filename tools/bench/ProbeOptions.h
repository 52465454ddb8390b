#pragma once
/// What every probe is told: the descriptor to start from, whether to run the short version that only shows
/// that the probe works, and when the parent started it.

#include <cstdint>
#include <filesystem>
#include <optional>

namespace bench {

struct ProbeOptions {
    std::optional<std::filesystem::path> descriptor;
    bool quick = false;
    /// The monotonic time at which the parent started this process, in nanoseconds.
    std::optional<std::int64_t> startedNs;
};

}  // namespace bench
