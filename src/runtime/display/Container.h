#pragma once
/// A display object with children, drawn in order (the first lowest). It owns them. A plain container groups
/// art and takes no input itself; `Sprite` is the container that does.

#include <vector>

#include "runtime/display/DisplayObject.h"

namespace runtime {

class Container : public DisplayObject {
public:
    Container();
    ~Container() override;

    /// Adds on top; a child that has another parent leaves it first. Returns the child.
    DisplayObject& addChild(const Ref<DisplayObject>& child);
    /// Adds at `index` (clamped to 0..numChildren()).
    DisplayObject& addChildAt(const Ref<DisplayObject>& child, int index);
    /// Removes a child and hands back its owning reference (null if it is not a child).
    Ref<DisplayObject> removeChild(DisplayObject& child);
    Ref<DisplayObject> removeChildAt(int index);
    /// Removes every child, first to last.
    void removeChildren();

    int numChildren() const { return static_cast<int>(children_.size()); }
    DisplayObject* childAt(int index) const;
    /// The first child with that name, or null.
    DisplayObject* childByName(std::string_view name) const;
    /// Index of a child, or -1.
    int childIndex(const DisplayObject& child) const;
    void setChildIndex(DisplayObject& child, int index);
    void swapChildren(DisplayObject& a, DisplayObject& b);
    /// Whether `object` is this container or lies anywhere beneath it.
    bool contains(const DisplayObject& object) const;
    const std::vector<Ref<DisplayObject>>& children() const { return children_; }

    /// Whether the children take pointer input; off, a hit on a child counts as a hit on this container.
    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool enabled) { mouseChildren_ = enabled; }

protected:
    void drawSubtree(RenderContext& context) const override;

private:
    friend class DisplayObject;
    friend class Stage;

    /// Takes the child out of the list and tells the subtree; the caller holds `child` alive.
    void detach(const Ref<DisplayObject>& child, std::size_t index);

    std::vector<Ref<DisplayObject>> children_;
    bool mouseChildren_ = true;
};

}  // namespace runtime
