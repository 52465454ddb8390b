#pragma once
/// Gives each particle a colour between two: one random ratio for all three channels, so the colours lie on
/// the straight line between the two.

#include <cstdint>

#include "runtime/particles/ParticleInitializer.h"

namespace runtime {

class ColorBetween : public ParticleInitializer {
public:
    ColorBetween(std::uint32_t first, std::uint32_t second) : first_(first), second_(second) {}
    void initialize(Emitter& emitter, Particle& particle) override;

private:
    std::uint32_t first_;
    std::uint32_t second_;
};

}  // namespace runtime
