#pragma once
/// Pulls particles with a constant acceleration, in units per second squared (gravity, wind).

#include "runtime/particles/Particle.h"
#include "runtime/particles/ParticleAction.h"

namespace runtime {

class Accelerate : public ParticleAction {
public:
    Accelerate(double ax, double ay) : ax_(ax), ay_(ay) {}

    void update(Emitter& /*emitter*/, Particle& particle, double seconds) override
    {
        particle.vx += ax_ * seconds;
        particle.vy += ay_ * seconds;
    }

private:
    double ax_;
    double ay_;
};

}  // namespace runtime
