#include "runtime/particles/PositionInDisc.h"

#include <cmath>
#include <numbers>

#include "runtime/particles/Emitter.h"

namespace runtime {

void PositionInDisc::initialize(Emitter& emitter, Particle& particle)
{
    // The square root spreads the points evenly over the area rather than crowding the centre.
    const double distance = radius_ * std::sqrt(emitter.random().next());
    const double angle = 2 * std::numbers::pi * emitter.random().next();
    particle.x = emitter.x() + distance * std::cos(angle);
    particle.y = emitter.y() + distance * std::sin(angle);
}

}  // namespace runtime
