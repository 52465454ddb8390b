#pragma once
/// Ages particles: their energy falls from 1 to 0 over their life along an easing, and at the end they die.

#include "runtime/particles/Particle.h"
#include "runtime/particles/ParticleAction.h"
#include "runtime/time/Easing.h"

namespace runtime {

class Age : public ParticleAction {
public:
    explicit Age(Ease ease = Ease::linear) : ease_(ease) {}

    void update(Emitter& /*emitter*/, Particle& particle, double seconds) override
    {
        particle.age += seconds;
        // Ages are sums of frame steps; a life that ends on a frame ends there despite the rounding of the sum.
        if (particle.age >= particle.lifetime - AGE_TOLERANCE) {
            particle.energy = 0;
            particle.dead = true;
            return;
        }
        particle.energy = 1 - eased(ease_, particle.age / particle.lifetime);
    }

private:
    static constexpr double AGE_TOLERANCE = 1e-9;

    Ease ease_;
};

}  // namespace runtime
