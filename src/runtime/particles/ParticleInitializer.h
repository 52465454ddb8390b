#pragma once
/// Sets up something of a particle as it is born: its colour, its life, where it starts, how fast it goes.

namespace runtime {

class Emitter;
struct Particle;

class ParticleInitializer {
public:
    virtual ~ParticleInitializer() = default;
    virtual void initialize(Emitter& emitter, Particle& particle) = 0;
};

}  // namespace runtime
