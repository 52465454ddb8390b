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

HitTester::Extents::Extents(const DisplayObject& root) : root_(&root)
{
    Answers answers;
    measure(root, root.matrix(), false, answers);
    // A point that nothing beneath takes goes to the root itself.
    reaches_[&root].claimable = reaches_[&root].claimable || root.takesInput();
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

bool HitTester::Extents::claimable(const DisplayObject& root, const DisplayObject& node) const
{
    if (&root != root_) {
        return true;
    }
    const auto found = reaches_.find(&node);
    return found == reaches_.end() || found->second.claimable;
}

DisplayObject* HitTester::Extents::targetAt(DisplayObject& root, Point stagePoint) const
{
    if (&root != root_) {
        return HitTester::find(root, stagePoint, this);
    }
    const auto [found, added] = targets_.try_emplace(stagePoint, nullptr);
    if (added) {
        found->second = HitTester::find(root, stagePoint, this);
    }
    return found->second;
}

std::size_t HitTester::Extents::PointHash::operator()(Point p) const
{
    const std::size_t x = std::hash<double>{}(p.x);
    return x ^ (std::hash<double>{}(p.y) + 0x9e3779b97f4a7c15 + (x << 6) + (x >> 2));
}

const std::vector<HitTester::Extents::Reach>* HitTester::Extents::childReaches(const DisplayObject& container) const
{
    const auto found = children_.find(&container);
    return found == children_.end() ? nullptr : &found->second;
}

HitTester::Extents::Reach HitTester::Extents::measure(const DisplayObject& node, const Matrix& toStage, bool underModal,
                                                      Answers& answers)
{
    Reach reach;
    reach.underModal = underModal;
    // A placement that cannot be undone sends every point to the same local one; a hit area may lie anywhere.
    const double determinant = toStage.determinant();
    reach.everywhere = determinant == 0 || !std::isfinite(determinant) || node.hitArea() != nullptr;
    reach.area = toStage.apply(node.contentBounds());
    reach.everywhere = reach.everywhere || !finite(reach.area);
    // As the hit tester answers: drawing of its own or art beneath makes a hit on the node, which is the node's
    // when it takes input; children's targets count as its art when their hits are its own.
    bool artHit = !node.contentBounds().empty();
    bool childTarget = false;
    if (const auto* container = dynamic_cast<const Container*>(&node)) {
        const auto& children = container->children();
        std::vector<Reach> inner(children.size());
        // Topmost first, as points are taken: every child drawn beneath a modal one is out of reach.
        bool modalAbove = underModal;
        for (std::size_t index = children.size(); index-- > 0;) {
            const DisplayObject& child = *children[index];
            if (child.visible() && !child.isMask()) {
                Answers inside;
                inner[index] = measure(child, toStage * child.matrix(), modalAbove, inside);
                reach.everywhere = reach.everywhere || inner[index].everywhere;
                reach.area = reach.area.united(inner[index].area);
                artHit = artHit || inside.art || (inside.target && !container->mouseChildren());
                childTarget = childTarget || (inside.target && container->mouseChildren());
            }
            if (child.modal() && child.visible()) {
                // Every point that gets this far is the modal child's, even a mask's.
                reach.everywhere = true;
                modalAbove = true;
                childTarget = true;
            }
        }
        children_[&node] = std::move(inner);
    }
    if (node.hitArea()) {
        // Only the hit area is asked; nothing beneath is.
        artHit = true;
        childTarget = false;
    }
    const bool takes = node.takesInput();
    answers.art = artHit && !takes;
    answers.target = (artHit && takes) || childTarget;
    // A modal object takes every point that reaches it, whatever it draws.
    reach.claimable = (artHit && takes) || node.modal();
    if (!reach.area.empty()) {
        reach.area = {reach.area.x - EDGE_SLACK, reach.area.y - EDGE_SLACK, reach.area.width + 2 * EDGE_SLACK,
                      reach.area.height + 2 * EDGE_SLACK};
    }
    reaches_[&node] = reach;
    return reach;
}

}  // namespace runtime
