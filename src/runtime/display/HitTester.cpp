#include "runtime/display/HitTester.h"

#include "runtime/display/Container.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/HitExtents.h"
#include "runtime/display/Stage.h"

namespace runtime {

DisplayObject* HitTester::find(DisplayObject& root, Point stagePoint, const Extents* extents)
{
    const Hit hit =
        extents && !extents->mayReach(root, stagePoint) ? Hit{} : visit(root, root.matrix(), stagePoint, extents);
    if (hit.outcome == Outcome::Target) {
        return hit.target;
    }
    // A point that nothing takes goes to the root itself when it takes input (the stage does).
    return root.visible() && root.takesInput() ? &root : nullptr;
}

std::optional<Point> HitTester::reachablePoint(DisplayObject& root, const DisplayObject& object, const Rect& area,
                                               const Extents* extents)
{
    if (area.empty()) {
        return std::nullopt;
    }
    const auto* container = dynamic_cast<const Container*>(&object);
    // An object that no hit test answers with is reached only through its children, and the first point that
    // reaches one of them is the answer: the search for a point on the object itself would find none.
    const bool itself = !extents || extents->claimable(root, object);
    if (!itself && !container) {
        return std::nullopt;
    }
    std::optional<Point> throughChild;
    auto reaches = [&](Point p) {
        DisplayObject* target = extents ? extents->targetAt(root, p) : find(root, p);
        if (target == &object) {
            return true;
        }
        if (!throughChild && target && container && container->contains(*target)) {
            throughChild = p;
        }
        return !itself && throughChild;
    };
    if (reaches(area.center())) {
        return itself ? area.center() : throughChild;
    }
    for (int cells : {3, 5, 9, 17, 33}) {
        for (int row = 0; row < cells; ++row) {
            for (int column = 0; column < cells; ++column) {
                const Point p{area.x + (column + 0.5) * area.width / cells, area.y + (row + 0.5) * area.height / cells};
                if (reaches(p)) {
                    return itself ? p : throughChild;
                }
            }
        }
    }
    return throughChild;
}

std::optional<Point> HitTester::tapPoint(Stage& stage, const DisplayObject& object, const Extents* extents)
{
    if (object.stage() != &stage || !object.takesInput() || (extents && extents->underModal(object))) {
        return std::nullopt;
    }
    for (const DisplayObject* node = &object; node; node = node->parent()) {
        // Hidden, or under a container whose children's hits are its own: no tap reaches it.
        const Container* parent = node->parent();
        if (!node->visible() || (parent && !parent->mouseChildren())) {
            return std::nullopt;
        }
    }
    const Rect visible = object.bounds(nullptr).intersected(stage.shownArea());
    if (visible.empty()) {
        return std::nullopt;
    }
    return reachablePoint(stage, object, visible, extents);
}

HitTester::Hit HitTester::visit(DisplayObject& node, const Matrix& toStage, Point stagePoint, const Extents* extents)
{
    if (!node.visible() || node.isMask() || !passesMask(node, stagePoint)) {
        return {};
    }
    const bool takes = node.takesInput();
    auto claim = [&](bool artHit) -> Hit {
        if (!artHit) {
            return {};
        }
        return takes ? Hit{Outcome::Target, &node} : Hit{Outcome::Art, nullptr};
    };

    if (const DisplayObject* area = node.hitArea()) {
        return claim(onHitArea(*area, toStage, stagePoint));
    }

    bool artHit = false;
    if (auto* container = dynamic_cast<Container*>(&node)) {
        const auto& children = container->children();
        // A child whose extent does not hold the point is passed over unplaced.
        const auto* reaches = extents ? extents->childReaches(node) : nullptr;
        if (reaches && reaches->size() != children.size()) {
            reaches = nullptr;
        }
        for (std::size_t index = children.size(); index-- > 0;) {
            DisplayObject& child = *children[index];
            Hit hit = reaches && !(*reaches)[index].mayReach(stagePoint)
                          ? Hit{}
                          : visit(child, toStage * child.matrix(), stagePoint, extents);
            if (hit.outcome == Outcome::Target && !container->mouseChildren()) {
                // The children's hits belong to the container as a whole.
                hit = {Outcome::Art, nullptr};
            }
            if (hit.outcome == Outcome::Target) {
                return hit;
            }
            if (child.modal() && child.visible()) {
                // Nothing beneath a modal object hears the pointer; it takes the point itself.
                return {Outcome::Target, &child};
            }
            artHit = artHit || hit.outcome == Outcome::Art;
        }
    }
    // A collapsed object (scaled to nothing) shows nothing and takes no point: undone, its placement would send
    // every stage point to its origin.
    if (!artHit && toStage.determinant() != 0) {
        artHit = node.hitsContent(toStage.inverted().apply(stagePoint));
    }
    return claim(artHit);
}

bool HitTester::passesMask(const DisplayObject& node, Point stagePoint)
{
    const DisplayObject* mask = node.mask();
    return !mask || mask->hitsDrawn(mask->globalToLocal(stagePoint));
}

bool HitTester::onHitArea(const DisplayObject& area, const Matrix& toStage, Point stagePoint)
{
    // A hit area in the tree is where it stands; one outside it is placed inside the object it serves.
    const Matrix areaToStage = area.parent() ? area.matrixTo(nullptr) : toStage * area.matrix();
    return area.hitsDrawn(areaToStage.inverted().apply(stagePoint));
}

}  // namespace runtime
