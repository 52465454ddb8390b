#pragma once
/// One particle of an emitter: where it is, how it moves, its colour, and how much of its life is left.

#include <cstdint>

namespace runtime {

struct Particle {
    double x = 0;
    double y = 0;
    double vx = 0;  // units per second
    double vy = 0;
    std::uint32_t color = 0xFFFFFF;
    double alpha = 1;
    double lifetime = 0;  // seconds; 0 lives until something else ends it
    double age = 0;
    /// 1 at birth, falling to 0 as the particle ages.
    double energy = 1;
    bool dead = false;
};

}  // namespace runtime
