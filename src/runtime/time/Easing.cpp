/*
 * Maps linear progress to eased progress with pure functions that keep no state. `eased` clamps
 * the input, answers the two ends itself, and splits the ease into a family and a shape. `shaped`
 * then builds the out and in-out forms by mirroring the one curve that `easeIn` gives for the
 * family, so a new family needs only its ease-in form there.
 */
#include "runtime/time/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace runtime {

namespace {

// How far back curves pull before they go, and elastic curves' swing, as the usual tables have them.
constexpr double BACK_OVERSHOOT = 1.70158;
constexpr double ELASTIC_PERIOD = 0.3;
constexpr double EXPO_STEEPNESS = 10;

// The order of both enumerations matters: `eased` casts numbers to them, so families must follow
// the groups of `Ease`, and shapes the order within a group.
enum class Family { linear, quad, cubic, quart, quint, sine, expo, circ, back, elastic, bounce };
enum class Shape { in, out, inOut };

// Four parabolas of the same width factor, each moved sideways and up. They meet at height 1,
// where t is 1/2.75, 2/2.75 and 2.5/2.75, and dip to 0.75, 0.9375 and 0.984375 in between.
double bounceOut(double t)
{
    constexpr double k = 7.5625;
    constexpr double d = 2.75;
    if (t < 1 / d) {
        return k * t * t;
    }
    if (t < 2 / d) {
        t -= 1.5 / d;
        return k * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return k * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return k * t * t + 0.984375;
}

/// The ease-in form of each family; ease-out and in-out are its mirror images.
double easeIn(Family family, double t)
{
    switch (family) {
    case Family::linear:
        return t;
    case Family::quad:
        return t * t;
    case Family::cubic:
        return t * t * t;
    case Family::quart:
        return t * t * t * t;
    case Family::quint:
        return t * t * t * t * t;
    case Family::sine:
        return 1 - std::cos(t * std::numbers::pi / 2);
    // The power alone would give 2^-10, about 0.001, at 0, so 0 is answered apart.
    case Family::expo:
        return t <= 0 ? 0 : std::pow(2, EXPO_STEEPNESS * (t - 1));
    case Family::circ:
        return 1 - std::sqrt(std::max(0.0, 1 - t * t));
    case Family::back:
        // Negative until t reaches about 0.63, which is the pull backwards: at 0.5 it gives about
        // -0.088.
        return t * t * ((BACK_OVERSHOOT + 1) * t - BACK_OVERSHOOT);
    case Family::elastic: {
        if (t <= 0 || t >= 1) {
            return t <= 0 ? 0 : 1;
        }
        // A quarter period puts the sine at -1 when t is 1, so the curve arrives at exactly its
        // full swing of 1.
        const double shift = ELASTIC_PERIOD / 4;
        return -std::pow(2, EXPO_STEEPNESS * (t - 1)) *
               std::sin((t - 1 - shift) * 2 * std::numbers::pi / ELASTIC_PERIOD);
    }
    case Family::bounce:
        return 1 - bounceOut(1 - t);
    }
    return t;
}

// Out runs the curve backwards and upside down; in-out plays a half-size copy of each. For quad at
// 0.25, in gives 0.0625, out 0.4375 and in-out 0.125.
double shaped(Family family, Shape shape, double t)
{
    switch (shape) {
    case Shape::in:
        return easeIn(family, t);
    case Shape::out:
        return 1 - easeIn(family, 1 - t);
    case Shape::inOut:
        return t < 0.5 ? easeIn(family, 2 * t) / 2 : 1 - easeIn(family, 2 * (1 - t)) / 2;
    }
    return t;
}

}  // namespace

double eased(Ease ease, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    if (t == 0 || t == 1) {
        return t;
    }
    if (ease == Ease::linear) {
        return t;
    }
    // The enumeration lists each family's in, out and in-out forms in that order after linear.
    const int index = static_cast<int>(ease) - 1;
    // For example `cubicOut` is 5, so the index is 4: 4 / 3 + 1 is 2, cubic, and 4 % 3 is 1, out.
    const auto family = static_cast<Family>(index / 3 + 1);
    const auto shape = static_cast<Shape>(index % 3);
    return shaped(family, shape, t);
}

}  // namespace runtime
