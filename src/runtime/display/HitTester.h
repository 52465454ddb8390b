#pragma once
/// Finds the object that a pointer at a stage point reaches. The topmost object that takes input wins. Art that
/// takes none never hides a sibling beneath it that does; when nothing beneath takes the point, the art counts as
/// a hit on its nearest ancestor that takes input. A modal object catches every point that reaches it. Opacity 0
/// is hit, hidden is not, and masks clip hits. Given the extents of a tree that holds still, it skips whatever a
/// point cannot reach, with the same answers.

#include <optional>

#include "runtime/render/Geometry.h"

namespace runtime {

class DisplayObject;
class Stage;

class HitTester {
public:
    /// Where in a tree that holds still a point can reach anything (HitExtents.h).
    class Extents;

    /// The target under `stagePoint` within `root` (the stage itself when nothing else takes it), or null when
    /// `root` does not take the point either.
    static DisplayObject* find(DisplayObject& root, Point stagePoint, const Extents* extents = nullptr);
    /// A point of `area` (stage units) where a tap reaches `object` itself, or failing that one of its
    /// descendants (whose events bubble to it); sampled on ever finer grids, so that it lies well inside.
    static std::optional<Point> reachablePoint(DisplayObject& root, const DisplayObject& object, const Rect& area,
                                               const Extents* extents = nullptr);
    /// A point of what `stage` shows where a tap reaches `object` (itself, or through its children by bubbling);
    /// none when it is hidden, under a container whose children's hits are its own, off stage, covered or takes
    /// no input.
    static std::optional<Point> tapPoint(Stage& stage, const DisplayObject& object, const Extents* extents = nullptr);

private:
    enum class Outcome { Miss, Art, Target };
    struct Hit {
        Outcome outcome = Outcome::Miss;
        DisplayObject* target = nullptr;
    };

    static Hit visit(DisplayObject& node, const Matrix& toStage, Point stagePoint, const Extents* extents);
    static bool passesMask(const DisplayObject& node, Point stagePoint);
    static bool onHitArea(const DisplayObject& area, const Matrix& toStage, Point stagePoint);
};

}  // namespace runtime
