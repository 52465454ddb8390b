/*
 * Walks from the root along the change marks and unites old and new drawn areas into one damage
 * area, passing over unmarked subtrees. visit() descends where only something beneath a node
 * changed, and hands a node that is redrawn whole to measure(), which goes through its shown
 * subtree. Both store the new drawnBounds_, from which the next frame's damage starts.
 */
#include "runtime/display/FrameDamage.h"

#include "runtime/display/Container.h"
#include "runtime/display/DisplayObject.h"

namespace runtime {

Rect FrameDamage::collect(DisplayObject& root, bool everything)
{
    Rect damage;
    visit(root, Matrix{}, everything, damage);
    return damage;
}

void FrameDamage::visit(DisplayObject& node, const Matrix& toStage, bool remeasure, Rect& damage)
{
    if (!remeasure && !node.changed_ && !node.childChanged_) {
        return;
    }
    // A filter spreads any change beneath it over the whole filtered result, so such an object is redrawn whole.
    const bool whole =
        remeasure || node.changed_ || (node.childChanged_ && !node.filters_.empty()) || !node.visible_ || node.isMask();
    if (whole) {
        // The old area must be added before measure() replaces it, or a moved object would leave
        // its last picture behind.
        damage = damage.united(node.drawnBounds_);
        node.drawnBounds_ = measure(node, toStage);
        damage = damage.united(node.drawnBounds_);
        return;
    }
    // Only a visible node that has no filters and is no mask gets here, so its area needs no
    // filter margin.
    Rect drawn = toStage.apply(node.contentBounds());
    if (auto* container = dynamic_cast<Container*>(&node)) {
        for (const auto& child : container->children()) {
            visit(*child, toStage * child->matrix(), false, damage);
            drawn = drawn.united(child->drawnBounds_);
        }
    }
    node.drawnBounds_ = drawn;
    clearMarks(node);
}

Rect FrameDamage::measure(DisplayObject& node, const Matrix& toStage)
{
    clearMarks(node);
    if (!node.visible_ || node.isMask()) {
        forgetDrawn(node);
        return {};
    }
    Rect drawn = toStage.apply(node.contentBounds());
    if (auto* container = dynamic_cast<Container*>(&node)) {
        for (const auto& child : container->children()) {
            child->drawnBounds_ = measure(*child, toStage * child->matrix());
            drawn = drawn.united(child->drawnBounds_);
        }
    }
    return withFilterMargin(node, drawn);
}

void FrameDamage::forgetDrawn(DisplayObject& node)
{
    node.drawnBounds_ = {};
    clearMarks(node);
    if (auto* container = dynamic_cast<Container*>(&node)) {
        for (const auto& child : container->children()) {
            forgetDrawn(*child);
        }
    }
}

Rect FrameDamage::withFilterMargin(const DisplayObject& node, const Rect& area)
{
    // Nothing drawn stays empty, since margins would give it a size. Otherwise {10, 10, 20, 20}
    // with margins of 2 left and top and 4 right and bottom becomes {8, 8, 26, 26}.
    if (node.filters_.empty() || area.empty()) {
        return area;
    }
    const FilterMargin margin = marginOf(node.filters_);
    return {area.x - margin.left, area.y - margin.top, area.width + margin.left + margin.right,
            area.height + margin.top + margin.bottom};
}

void FrameDamage::clearMarks(DisplayObject& node)
{
    node.changed_ = false;
    node.contentChanged_ = false;
    node.childChanged_ = false;
}

}  // namespace runtime
