#pragma once
/// Where a `Graphics` drawing meets cairo: tracing its paths, filling and stroking them into pixels, and asking
/// whether a point lies on them.

#include "runtime/render/Geometry.h"
#include "runtime/render/Image.h"

namespace runtime {

class Graphics;

class GraphicsPainter {
public:
    /// Whether `p` (local units) lies on a fill or an outline of the drawing.
    static bool hits(const Graphics& graphics, Point p);
    /// The pixels of `area` (local units) at `scale` pixels per unit.
    static Image rasterise(const Graphics& graphics, const Rect& area, double scale);
};

}  // namespace runtime
