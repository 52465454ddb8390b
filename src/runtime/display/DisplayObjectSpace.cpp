// A display object's coordinate spaces: the matrices to the stage and to other objects, point conversion,
// bounds in any space, and the hit tests on bounds and on what is drawn.
#include "runtime/display/Container.h"
#include "runtime/display/DisplayObject.h"

namespace runtime {

// Each parent's matrix is multiplied on the left, so the object's own placement applies first. An
// object at x 5 in a parent at x 100 with scale 2 takes local x 1 to 6, then to 112.
Matrix DisplayObject::concatenatedMatrix() const
{
    Matrix result = matrix();
    for (const DisplayObject* node = parent_; node; node = node->parent_) {
        result = node->matrix() * result;
    }
    return result;
}

Matrix DisplayObject::matrixTo(const DisplayObject* space) const
{
    const Matrix toRoot = concatenatedMatrix();
    if (!space) {
        return toRoot;
    }
    // Goes up to the root and down again, so both objects must share the same topmost ancestor.
    return space->concatenatedMatrix().inverted() * toRoot;
}

Point DisplayObject::localToGlobal(Point local) const
{
    return concatenatedMatrix().apply(local);
}

Point DisplayObject::globalToLocal(Point global) const
{
    return concatenatedMatrix().inverted().apply(global);
}

Rect DisplayObject::bounds(const DisplayObject* space) const
{
    return boundsThrough(matrixTo(space));
}

Rect DisplayObject::boundsThrough(const Matrix& toSpace) const
{
    // Content is mapped straight into the wanted space instead of boxing boxes level by level,
    // which would grow the result under rotation. This object's own visible flag is not checked,
    // only those of its descendants.
    Rect result = toSpace.apply(contentBounds());
    if (const auto* container = dynamic_cast<const Container*>(this)) {
        for (const auto& child : container->children()) {
            if (child->visible_ && !child->isMask()) {
                result = result.united(child->boundsThrough(toSpace * child->matrix()));
            }
        }
    }
    return result;
}

bool DisplayObject::hitsDrawn(Point local) const
{
    // The mask may stand anywhere in the tree, so the point travels through the root space into
    // the mask's own.
    if (const DisplayObject* maskObject = mask()) {
        const Point onMask = maskObject->globalToLocal(localToGlobal(local));
        if (!maskObject->hitsDrawn(onMask)) {
            return false;
        }
    }
    if (const auto* container = dynamic_cast<const Container*>(this)) {
        for (const auto& child : container->children()) {
            // The inverse takes the point into the child's space: for a child at x 10 with scale
            // 2, x 30 becomes 10. Any hit is enough, so drawing order does not matter.
            if (child->visible_ && !child->isMask() && child->hitsDrawn(child->matrix().inverted().apply(local))) {
                return true;
            }
        }
    }
    return hitsContent(local);
}

}  // namespace runtime
