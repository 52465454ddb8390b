#pragma once
/// Gives each particle the same length of life, in seconds.

#include "runtime/particles/Particle.h"
#include "runtime/particles/ParticleInitializer.h"

namespace runtime {

class Lifetime : public ParticleInitializer {
public:
    explicit Lifetime(double seconds) : seconds_(seconds) {}
    void initialize(Emitter& /*emitter*/, Particle& particle) override { particle.lifetime = seconds_; }

private:
    double seconds_;
};

}  // namespace runtime
