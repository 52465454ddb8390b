/*
 * Computes the matrix of a placement and the placements between two keyed ones.
 */
#include "runtime/modules/SymbolPlacement.h"

#include <cmath>

namespace runtime {

namespace {

constexpr double HALF_TURN = 180;
constexpr double FULL_TURN = 360;

double between(double from, double to, double share)
{
    return from + (to - from) * share;
}

}  // namespace

Matrix placementMatrix(const Placement& placement, Point origin)
{
    // The origin is first moved to (0, 0), then scaled, turned and moved: origin (10, 5) placed at
    // (100, 50) lands on (100, 50) at any scale.
    return Matrix::compose(placement.x, placement.y, placement.scaleX, placement.scaleY, placement.rotation) *
           Matrix::translation(-origin.x, -origin.y);
}

Placement interpolate(const Placement& from, const Placement& to, double share)
{
    Placement result = from;
    result.x = between(from.x, to.x, share);
    result.y = between(from.y, to.y, share);
    result.scaleX = between(from.scaleX, to.scaleX, share);
    result.scaleY = between(from.scaleY, to.scaleY, share);
    result.alpha = between(from.alpha, to.alpha, share);
    // From 350 to 10 the difference is -340, which becomes 20, so halfway is 360 and not 180.
    double turn = std::fmod(to.rotation - from.rotation, FULL_TURN);
    if (turn > HALF_TURN) {
        turn -= FULL_TURN;
    } else if (turn < -HALF_TURN) {
        turn += FULL_TURN;
    }
    result.rotation = from.rotation + turn * share;
    return result;
}

}  // namespace runtime
