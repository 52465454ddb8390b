#pragma once
/// Where in a tree that holds still a pointer can reach anything: for each node, the stage area outside of which
/// neither it nor anything beneath it takes a point. The hit tester skips a node at once for a point outside it,
/// so that the many hit tests asked of one unchanging tree (a tap point for every node) stay cheap. It is good
/// only as long as nothing in the tree moves, shows, hides, changes or comes and goes.

#include <unordered_map>
#include <vector>

#include "runtime/display/HitTester.h"
#include "runtime/render/Geometry.h"

namespace runtime {

class DisplayObject;

class HitTester::Extents {
public:
    /// Where a point may reach a node or something beneath it.
    struct Reach {
        Rect area;
        /// A modal child, a hit area or a placement that cannot be undone: any point may reach it.
        bool everywhere = true;
        /// A modal object drawn above takes every point before this node, and before all beneath it.
        bool underModal = false;

        /// Whether a hit test may answer with this node itself, rather than only with something beneath it or
        /// none: a container with no drawing of its own whose children all take input never does.
        bool claimable = true;

        bool mayReach(Point stagePoint) const { return everywhere || area.contains(stagePoint); }
    };

    /// Measures `root` and everything shown beneath it, placed as the hit tester places them.
    explicit Extents(const DisplayObject& root);

    /// Whether a point may reach `node` or something beneath it; false only where none can be reached.
    bool mayReach(const DisplayObject& node, Point stagePoint) const;
    bool underModal(const DisplayObject& node) const;
    /// Whether a hit test from `root` may answer with `node` itself; true for one not measured, or from
    /// another root.
    bool claimable(const DisplayObject& root, const DisplayObject& node) const;
    /// What a hit test from the measured root answers at `stagePoint`: kept, since a tap point is sought on
    /// grids that nodes of one size share (every full-screen layer and the stage itself).
    DisplayObject* targetAt(DisplayObject& root, Point stagePoint) const;
    /// The reach of each child of `container`, in the order of its children; null for one not measured.
    const std::vector<Reach>* childReaches(const DisplayObject& container) const;

private:
    /// What a hit test within a node may answer, for some point: "art" (drawn, but taking no input, so it counts
    /// for the nearest ancestor that does) or a target within it.
    struct Answers {
        bool art = false;
        bool target = false;
    };
    struct PointHash {
        std::size_t operator()(Point p) const;
    };

    Reach measure(const DisplayObject& node, const Matrix& toStage, bool underModal, Answers& answers);

    const DisplayObject* root_;
    std::unordered_map<const DisplayObject*, Reach> reaches_;
    std::unordered_map<const DisplayObject*, std::vector<Reach>> children_;
    mutable std::unordered_map<Point, DisplayObject*, PointHash> targets_;
};

}  // namespace runtime
