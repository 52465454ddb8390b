/*
 * Keeps an ordered child list in step with each child's parent and stage pointers. Both adding and
 * removing first put the tree into its new shape, then run the stage hooks, and post events last,
 * so handlers see a finished tree. A child leaves its old parent through the same removal path
 * before it is inserted here. Because handlers may change the tree again, the subtree is gathered
 * into owning references first and each node's stage is checked again before its event goes out.
 */
#include "runtime/display/Container.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/display/FilterCache.h"
#include "runtime/display/RenderContext.h"
#include "runtime/display/Stage.h"

namespace runtime {

namespace {

/// The object and everything beneath it, parents before children, held so that handlers cannot free them.
void collectSubtree(const Ref<DisplayObject>& top, std::vector<Ref<DisplayObject>>& into)
{
    into.push_back(top);
    if (const auto* container = dynamic_cast<const Container*>(top.get())) {
        for (const auto& child : container->children()) {
            collectSubtree(child, into);
        }
    }
}

}  // namespace

Container::Container() = default;

Container::~Container()
{
    // A child that someone else still holds must not point at a parent that is gone.
    for (const auto& child : children_) {
        child->parent_ = nullptr;
    }
}

DisplayObject& Container::addChild(const Ref<DisplayObject>& child)
{
    return addChildAt(child, numChildren());
}

DisplayObject& Container::addChildAt(const Ref<DisplayObject>& child, int index)
{
    // Both checks come before anything is changed, so a refused child stays where it was. A cycle
    // would make every walk along the parent pointers endless.
    if (!child) {
        throw std::invalid_argument("addChild: no child");
    }
    if (child.get() == this ||
        (dynamic_cast<Container*>(child.get()) && static_cast<Container&>(*child).contains(*this))) {
        throw std::invalid_argument("addChild: an object cannot hold itself or an ancestor");
    }
    // A child already here is only reordered: no events, no stage hooks. With three children,
    // addChild passes index 3, which becomes 2, the topmost place.
    if (child->parent_ == this) {
        setChildIndex(*child, std::min(index, numChildren() - 1));
        return *child;
    }
    // Leaving the old parent posts events, and their handlers may add or remove children here. The
    // index is therefore clamped only afterwards, against the count as it is then.
    if (child->parent_) {
        child->parent_->removeChild(*child);
    }
    const auto at = static_cast<std::size_t>(std::clamp(index, 0, numChildren()));
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(at), child);
    child->parent_ = this;
    child->drawnBounds_ = {};
    child->markChanged(Change::Placement);

    // Stays empty when this container is off stage, so the last loop then posts nothing.
    std::vector<Ref<DisplayObject>> subtree;
    Stage* joined = stage_;
    if (joined) {
        collectSubtree(child, subtree);
        // Two passes: every node has its stage before the first hook runs, so a hook can rely on
        // the whole subtree being on stage.
        for (const auto& node : subtree) {
            node->stage_ = joined;
        }
        for (const auto& node : subtree) {
            node->enteredStage();
        }
    }
    child->post(DisplayEvents::ADDED);
    for (const auto& node : subtree) {
        // A handler may already have taken part of the subtree off again; it must not hear a stale arrival.
        if (node->stage_ == joined) {
            StageEvent event{std::string(DisplayEvents::ADDED_TO_STAGE), *joined};
            node->post(event);
        }
    }
    return *child;
}

Ref<DisplayObject> Container::removeChild(DisplayObject& child)
{
    const int index = childIndex(child);
    if (index < 0) {
        return nullptr;
    }
    return removeChildAt(index);
}

Ref<DisplayObject> Container::removeChildAt(int index)
{
    if (index < 0 || index >= numChildren()) {
        return nullptr;
    }
    // This copy keeps the child alive once the list's own reference is erased; detach must not be
    // handed the list element itself.
    Ref<DisplayObject> child = children_[static_cast<std::size_t>(index)];
    detach(child, static_cast<std::size_t>(index));
    return child;
}

// The order matters: damage first, then the list and parent, then the hooks, then the stage
// pointers, and events last.
void Container::detach(const Ref<DisplayObject>& child, std::size_t index)
{
    Stage* left = stage_;
    if (left) {
        // Uses the place where the subtree was last drawn, which the loop below clears.
        left->addDamage(child->drawnBounds_);
    }
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    child->parent_ = nullptr;
    // Clears the filter caches of this container and its ancestors, whose pictures still hold the
    // child.
    markChildChanged();

    std::vector<Ref<DisplayObject>> subtree;
    // Gathered off stage too, since drawn bounds, caches and mask owners need care there as well.
    collectSubtree(child, subtree);
    for (const auto& node : subtree) {
        node->drawnBounds_ = {};
        // Cached filter results are textures of the stage's compositor; off stage they only take memory.
        node->filterCache_.reset();
        if (left) {
            node->leftStage();
        }
    }
    // A separate pass, so that stage() is still set for every node while the leftStage hooks run.
    if (left) {
        for (const auto& node : subtree) {
            node->stage_ = nullptr;
            left->forget(*node);
        }
    }
    // The parent is already null, so this no longer climbs into the old parent.
    child->markChanged(Change::Placement);
    // A node in the removed subtree may mask an object elsewhere in the tree, which now has to be
    // drawn again.
    for (const auto& node : subtree) {
        if (auto owner = node->maskOf_.lock()) {
            owner->markChanged(Change::Placement);
        }
    }

    child->post(DisplayEvents::REMOVED);
    if (left) {
        for (const auto& node : subtree) {
            // A handler may have put the node back on a stage; it is then not told that it left.
            if (!node->stage_) {
                StageEvent event{std::string(DisplayEvents::REMOVED_FROM_STAGE), *left};
                node->post(event);
            }
        }
    }
}

void Container::removeChildren()
{
    // Starts again from the front each time, because handlers may change the list during a
    // removal. A child added meanwhile is removed too.
    while (!children_.empty()) {
        removeChildAt(0);
    }
}

DisplayObject* Container::childAt(int index) const
{
    if (index < 0 || index >= numChildren()) {
        return nullptr;
    }
    return children_[static_cast<std::size_t>(index)].get();
}

DisplayObject* Container::childByName(std::string_view name) const
{
    for (const auto& child : children_) {
        if (child->name() == name) {
            return child.get();
        }
    }
    return nullptr;
}

int Container::childIndex(const DisplayObject& child) const
{
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == &child) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void Container::setChildIndex(DisplayObject& child, int index)
{
    const int from = childIndex(child);
    if (from < 0) {
        return;
    }
    // The index is the child's final place, counted after it was taken out. Moving A to 2 in A, B,
    // C, D leaves B, C, D and then gives B, C, A, D.
    const int to = std::clamp(index, 0, numChildren() - 1);
    if (from == to) {
        return;
    }
    Ref<DisplayObject> held = children_[static_cast<std::size_t>(from)];
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + to, held);
    held->markChanged(Change::Placement);
}

void Container::swapChildren(DisplayObject& a, DisplayObject& b)
{
    const int first = childIndex(a);
    const int second = childIndex(b);
    if (first < 0 || second < 0 || first == second) {
        return;
    }
    // The references trade places directly, so no object leaves the tree and no events are posted.
    std::swap(children_[static_cast<std::size_t>(first)], children_[static_cast<std::size_t>(second)]);
    a.markChanged(Change::Placement);
    b.markChanged(Change::Placement);
}

bool Container::contains(const DisplayObject& object) const
{
    // Climbs from the object to the root, so the cost follows its depth and not the size of this
    // container.
    for (const DisplayObject* node = &object; node; node = node->parent_) {
        if (node == this) {
            return true;
        }
    }
    return false;
}

void Container::drawSubtree(RenderContext& context) const
{
    // Own content goes first, so it lies beneath all children.
    drawContent(context);
    for (const auto& child : children_) {
        child->render(context);
    }
}

}  // namespace runtime
