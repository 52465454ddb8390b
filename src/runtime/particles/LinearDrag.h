#pragma once
/// Slows particles in proportion to their speed: each second takes `drag` of their velocity away, and a step
/// long enough to take it all stops them.

#include "runtime/particles/Particle.h"
#include "runtime/particles/ParticleAction.h"

namespace runtime {

class LinearDrag : public ParticleAction {
public:
    explicit LinearDrag(double drag) : drag_(drag) {}

    void update(Emitter& /*emitter*/, Particle& particle, double seconds) override
    {
        const double keep = 1 - drag_ * seconds;
        if (keep <= 0) {
            particle.vx = 0;
            particle.vy = 0;
            return;
        }
        particle.vx *= keep;
        particle.vy *= keep;
    }

private:
    double drag_;
};

}  // namespace runtime
