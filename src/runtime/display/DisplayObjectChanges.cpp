// How a display object tells the frame what changed: its own marks, those of its ancestors, and the owner of a
// mask it serves as.
#include "runtime/display/Container.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/FilterCache.h"

namespace runtime {

void DisplayObject::invalidate()
{
    markChanged(Change::Content);
}

void DisplayObject::markChanged(Change change)
{
    changed_ = true;
    if (change == Change::Content) {
        contentChanged_ = true;
        filterCache_.reset();
    }
    tellAncestors();
}

void DisplayObject::markChildChanged()
{
    childChanged_ = true;
    filterCache_.reset();
    tellAncestors();
}

void DisplayObject::tellAncestors()
{
    // Ancestors learn that something beneath changed; a mask on the way changes what its owner shows.
    for (DisplayObject* node = this; node; node = node->parent_) {
        if (node != this) {
            node->childChanged_ = true;
            node->filterCache_.reset();
        }
        if (auto owner = node->maskOf_.lock()) {
            if (owner->filterCache_) {
                owner->filterCache_->maskChanged();
            }
            if (!owner->changed_) {
                owner->markChanged(Change::Placement);
            }
        }
    }
}

}  // namespace runtime
