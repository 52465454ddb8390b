#pragma once
/// Lets a particle's opacity follow its energy, from the start opacity at full energy to the end one at none.

#include "runtime/particles/Particle.h"
#include "runtime/particles/ParticleAction.h"

namespace runtime {

class Fade : public ParticleAction {
public:
    explicit Fade(double startAlpha = 1, double endAlpha = 0) : start_(startAlpha), end_(endAlpha) {}

    void update(Emitter& /*emitter*/, Particle& particle, double /*seconds*/) override
    {
        particle.alpha = end_ + (start_ - end_) * particle.energy;
    }

private:
    double start_;
    double end_;
};

}  // namespace runtime
