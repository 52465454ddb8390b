#pragma once
/// Changes a living particle on every step of its emitter: ageing, fading, moving, slowing, falling.

namespace runtime {

class Emitter;
struct Particle;

class ParticleAction {
public:
    virtual ~ParticleAction() = default;
    virtual void update(Emitter& emitter, Particle& particle, double seconds) = 0;
};

}  // namespace runtime
