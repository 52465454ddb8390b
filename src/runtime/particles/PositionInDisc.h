#pragma once
/// Starts each particle at a random point of a disc around the emitter, every part of the disc as likely.

#include "runtime/particles/ParticleInitializer.h"

namespace runtime {

class PositionInDisc : public ParticleInitializer {
public:
    explicit PositionInDisc(double radius) : radius_(radius) {}
    void initialize(Emitter& emitter, Particle& particle) override;

private:
    double radius_;
};

}  // namespace runtime
