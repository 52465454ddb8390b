#pragma once
/// The one random source of a run. Seeded, so that a recorded run replays exactly.

#include <cstdint>
#include <random>

namespace runtime {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) : engine_(seed) {}

    void reseed(std::uint64_t seed) { engine_.seed(seed); }
    /// A number from [0, 1).
    double next() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }
    /// A whole number from `low` to `high`, both included.
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }

private:
    std::mt19937_64 engine_;
};

}  // namespace runtime
