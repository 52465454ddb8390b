/*
 * Moves a dragged object so that it keeps its place under the pointer. start records the object,
 * pointer, grip and limits; follow then turns each stage point into the parent's space, takes off
 * the grip and clamps the result.
 */
#include "runtime/display/PointerDrag.h"

#include <algorithm>

#include "runtime/display/Container.h"

namespace runtime {

namespace {

Point inParentOf(const DisplayObject& object, Point stagePoint)
{
    return object.parent() ? object.parent()->globalToLocal(stagePoint) : stagePoint;
}

}  // namespace

void PointerDrag::start(DisplayObject& object, Point pointerAt, int pointer, bool lockCenter,
                        std::optional<Rect> limits)
{
    object_ = object.self<DisplayObject>();
    pointer_ = pointer;
    lockCenter_ = lockCenter;
    limits_ = limits;
    // Pressing at x 130 on an object at x 100 gives a grip of 30, so a pointer at 150 later puts
    // it at 120.
    grip_ = lockCenter ? Point{} : inParentOf(object, pointerAt) - Point{object.x(), object.y()};
    if (lockCenter) {
        follow(pointerAt, pointer);
    }
}

void PointerDrag::follow(Point stagePoint, int pointer)
{
    DisplayObject* object = this->object();
    if (!object || pointer != pointer_) {
        return;
    }
    Point place = inParentOf(*object, stagePoint) - grip_;
    if (limits_) {
        // std::clamp needs low <= high, so limits of negative width pin the object to their left
        // edge.
        place.x = std::clamp(place.x, limits_->left(), std::max(limits_->left(), limits_->right()));
        place.y = std::clamp(place.y, limits_->top(), std::max(limits_->top(), limits_->bottom()));
    }
    object->setPosition(place.x, place.y);
}

}  // namespace runtime
