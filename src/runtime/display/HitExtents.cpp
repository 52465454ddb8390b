#include "runtime/display/HitExtents.h"

#include <cmath>

#include "runtime/display/Container.h"
#include "runtime/display/DisplayObject.h"

namespace runtime {

namespace {

/// Stage units added around each area, so that rounding between a placement and its inverse never loses a hit
/// on an edge.
constexpr double EDGE_SLACK = 1;

bool finite(const Rect& area)
{
    return std::isfinite(area.x) && std::isfinite(area.y) && std::isfinite(area.width) && std::isfinite(area.height);
}

}  // namespace

HitTester::Extents::Extents(const DisplayObject& root)
{
    measure(root, root.matrix(), false);
}

bool HitTester::Extents::mayReach(const DisplayObject& node, Point stagePoint) const
{
    const auto found = reaches_.find(&node);
    return found == reaches_.end() || found->second.mayReach(stagePoint);
}

bool HitTester::Extents::underModal(const DisplayObject& node) const
{
    const auto found = reaches_.find(&node);
    return found != reaches_.end() && found->second.underModal;
}

const std::vector<HitTester::Extents::Reach>* HitTester::Extents::childReaches(const DisplayObject& container) const
{
    const auto found = children_.find(&container);
    return found == children_.end() ? nullptr : &found->second;
}

HitTester::Extents::Reach HitTester::Extents::measure(const DisplayObject& node, const Matrix& toStage, bool underModal)
{
    Reach reach;
    reach.underModal = underModal;
    // A placement that cannot be undone sends every point to the same local one; a hit area may lie anywhere.
    const double determinant = toStage.determinant();
    reach.everywhere = determinant == 0 || !std::isfinite(determinant) || node.hitArea() != nullptr;
    reach.area = toStage.apply(node.contentBounds());
    reach.everywhere = reach.everywhere || !finite(reach.area);
    if (const auto* container = dynamic_cast<const Container*>(&node)) {
        const auto& children = container->children();
        std::vector<Reach> inner(children.size());
        // Topmost first, as points are taken: every child drawn beneath a modal one is out of reach.
        bool modalAbove = underModal;
        for (std::size_t index = children.size(); index-- > 0;) {
            const DisplayObject& child = *children[index];
            if (child.visible() && !child.isMask()) {
                inner[index] = measure(child, toStage * child.matrix(), modalAbove);
                reach.everywhere = reach.everywhere || inner[index].everywhere;
                reach.area = reach.area.united(inner[index].area);
            }
            if (child.modal() && child.visible()) {
                // Every point that gets this far is the modal child's, even a mask's.
                reach.everywhere = true;
                modalAbove = true;
            }
        }
        children_[&node] = std::move(inner);
    }
    if (!reach.area.empty()) {
        reach.area = {reach.area.x - EDGE_SLACK, reach.area.y - EDGE_SLACK, reach.area.width + 2 * EDGE_SLACK,
                      reach.area.height + 2 * EDGE_SLACK};
    }
    reaches_[&node] = reach;
    return reach;
}

}  // namespace runtime
