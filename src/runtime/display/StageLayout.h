#pragma once
/// Where the authored stage lands in a window: the scale in each direction, the window pixel of the stage's
/// origin, the size the stage reports, and the window area it may draw in. A plain value, so that each scale mode
/// and alignment can be checked without a window.

#include "runtime/render/Geometry.h"

namespace runtime {

enum class ScaleMode {
    ShowAll,   // all of the stage, as large as fits, letterboxed and clipped
    ExactFit,  // stretched to the window
    NoBorder,  // covering the window, cut where it overflows
    NoScale,   // one stage unit to one logical window unit; the stage takes the window's size
};

/// Where the stage sits in a window larger than it, in either direction.
enum class StageAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

struct StageLayout {
    double scaleX = 1;  // window pixels per stage unit
    double scaleY = 1;
    Point origin;        // window pixel of stage point (0, 0)
    Size stageSize;      // what the stage reports as its size
    PixelRect viewport;  // window pixels the stage may draw in

    bool operator==(const StageLayout&) const = default;

    static StageLayout compute(Size authored, Size windowUnits, Size windowPixels, ScaleMode mode, StageAlign align);

    Matrix stageToWindow() const { return {scaleX, 0, 0, scaleY, origin.x, origin.y}; }
    Point toStage(Point windowPixel) const
    {
        return {(windowPixel.x - origin.x) / scaleX, (windowPixel.y - origin.y) / scaleY};
    }
    Point toWindow(Point stagePoint) const { return stageToWindow().apply(stagePoint); }
};

}  // namespace runtime
