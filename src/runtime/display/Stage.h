#pragma once
/// The root of the display tree, shown in one window. It has the authored size (1024x600 for our games), maps
/// window pixels to stage units, keeps the focus and the drag, and counts what lives on it.

#include <cstddef>
#include <optional>

#include "runtime/display/Container.h"
#include "runtime/display/StageWindow.h"

namespace runtime {

/// What lives on a stage, for the driver's `stats`.
struct StageStats {
    std::size_t nodes = 0;
    std::size_t listeners = 0;
};

class Stage : public Container {
public:
    static constexpr Size AUTHORED_SIZE{1024, 600};

    explicit Stage(StageWindow& window, Size authored = AUTHORED_SIZE);
    ~Stage() override;

    StageWindow& window() const { return window_; }
    Size authoredSize() const { return authored_; }
    double stageWidth() const { return authored_.width; }
    double stageHeight() const { return authored_.height; }

    /// Posts "enterFrame" on the stage; `nowMs` is the frame's time, which clips and others read back.
    void enterFrame(double nowMs);
    double frameTimeMs() const { return frameTimeMs_; }

    /// The object being dragged, if any.
    DisplayObject* dragged() const { return drag_ ? drag_->object.lock().get() : nullptr; }

    /// Display objects on this stage, the stage included, and the listeners they hold.
    StageStats stats() const;

protected:
    bool interactive() const override { return true; }

private:
    friend class DisplayObject;
    friend class Container;

    struct Drag {
        Weak<DisplayObject> object;
        Point grip;  // where the pointer holds the object, in its parent's space, relative to its position
        bool lockCenter = false;
        std::optional<Rect> limits;
    };

    void startDrag(DisplayObject& object, bool lockCenter, std::optional<Rect> limits);
    void stopDrag();
    /// Adds a stage area that must be drawn again (where something that went used to be).
    void addDamage(const Rect& area);
    /// Drops what the stage held about an object that has left it.
    void forget(const DisplayObject& object);

    StageWindow& window_;
    Size authored_;
    double frameTimeMs_ = 0;
    Rect pendingDamage_;
    std::optional<Drag> drag_;
    Point pointer_;  // last pointer position, stage units
};

}  // namespace runtime
