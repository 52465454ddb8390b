#pragma once
/// The one object a stage drags: it follows the pointer that held it when the drag began, keeping the grip
/// offset (or its origin under the pointer), within limits in its parent's space.

#include <optional>

#include "runtime/events/Object.h"
#include "runtime/render/Geometry.h"

namespace runtime {

class DisplayObject;

class PointerDrag {
public:
    void start(DisplayObject& object, Point pointerAt, int pointer, bool lockCenter, std::optional<Rect> limits);
    void stop() { object_.reset(); }
    /// Moves the object after `pointer`, now at `stagePoint`; other pointers do not move it.
    void follow(Point stagePoint, int pointer);

    DisplayObject* object() const { return object_.lock().get(); }

private:
    Weak<DisplayObject> object_;
    Point grip_;  // the pointer's offset from the object's position, in its parent's space
    int pointer_ = 0;
    bool lockCenter_ = false;
    std::optional<Rect> limits_;
};

}  // namespace runtime
