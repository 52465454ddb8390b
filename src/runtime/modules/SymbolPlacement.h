#pragma once
/// Where a placed symbol goes: the matrix of a `place`, and the in-between placements of a clip's tween.

#include "runtime/modules/SymbolDefinitions.h"
#include "runtime/render/Geometry.h"

namespace runtime {

/// Puts a symbol down as `placement` says, scaled and turned about its `origin`, which lands on (x, y).
Matrix placementMatrix(const Placement& placement, Point origin = {});

/// The placement `share` (0 to 1) of the way from `from` to `to`, turning the short way round. The symbol, name
/// and flags stay `from`'s: it is the same object, on its way.
Placement interpolate(const Placement& from, const Placement& to, double share);

}  // namespace runtime
