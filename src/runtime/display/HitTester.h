#pragma once
/// Finds the object that a pointer at a stage point reaches. The topmost object that takes input wins. Art that
/// takes none never hides a sibling beneath it that does; when nothing beneath takes the point, the art counts as
/// a hit on its nearest ancestor that takes input. A modal object catches every point that reaches it. Opacity 0
/// is hit, hidden is not, and masks clip hits.

#include <optional>

#include "runtime/render/Geometry.h"

namespace runtime {

class DisplayObject;

class HitTester {
public:
    /// The target under `stagePoint` within `root` (the stage itself when nothing else takes it), or null when
    /// `root` does not take the point either.
    static DisplayObject* find(DisplayObject& root, Point stagePoint);
    /// A point of `area` (stage units) where a tap reaches `object` itself, or failing that one of its
    /// descendants (whose events bubble to it); sampled on ever finer grids, so that it lies well inside.
    static std::optional<Point> reachablePoint(DisplayObject& root, const DisplayObject& object, const Rect& area);

private:
    enum class Outcome { Miss, Art, Target };
    struct Hit {
        Outcome outcome = Outcome::Miss;
        DisplayObject* target = nullptr;
    };

    static Hit visit(DisplayObject& node, const Matrix& toStage, Point stagePoint);
    static bool passesMask(const DisplayObject& node, Point stagePoint);
    static bool onHitArea(const DisplayObject& area, const Matrix& toStage, Point stagePoint);
};

}  // namespace runtime
