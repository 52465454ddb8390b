#pragma once
/// Moves particles by their velocity.

#include "runtime/particles/Particle.h"
#include "runtime/particles/ParticleAction.h"

namespace runtime {

class Move : public ParticleAction {
public:
    void update(Emitter& /*emitter*/, Particle& particle, double seconds) override
    {
        particle.x += particle.vx * seconds;
        particle.y += particle.vy * seconds;
    }
};

}  // namespace runtime
