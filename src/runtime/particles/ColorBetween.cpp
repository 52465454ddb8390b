/*
 * Mixes the two colours channel by channel with one random draw per particle: 0xFF0000 and
 * 0x0000FF at ratio 0.25 give 0xBF0040. Bits above the lowest 24 are dropped.
 */
#include "runtime/particles/ColorBetween.h"

#include <cmath>

#include "runtime/particles/Emitter.h"

namespace runtime {

void ColorBetween::initialize(Emitter& emitter, Particle& particle)
{
    const double ratio = emitter.random().next();
    std::uint32_t color = 0;
    for (const int shift : {16, 8, 0}) {
        const double from = (first_ >> shift) & 0xFF;
        const double to = (second_ >> shift) & 0xFF;
        color |= static_cast<std::uint32_t>(std::lround(std::lerp(from, to, ratio))) << shift;
    }
    particle.color = color;
}

}  // namespace runtime
