#include "runtime/display/Stage.h"

#include <functional>

namespace runtime {

namespace {

void eachNode(const DisplayObject& top, const std::function<void(const DisplayObject&)>& visit)
{
    visit(top);
    if (const auto* container = dynamic_cast<const Container*>(&top)) {
        for (const auto& child : container->children()) {
            eachNode(*child, visit);
        }
    }
}

}  // namespace

Stage::Stage(StageWindow& window, Size authored) : window_(window), authored_(authored)
{
    stage_ = this;
    changed_ = true;
}

Stage::~Stage()
{
    // Children that outlive the stage in someone's hands must not point at it.
    for (const auto& child : children()) {
        eachNode(*child, [](const DisplayObject& node) { const_cast<DisplayObject&>(node).stage_ = nullptr; });
    }
}

void Stage::enterFrame(double nowMs)
{
    frameTimeMs_ = nowMs;
    post(DisplayEvents::ENTER_FRAME);
}

StageStats Stage::stats() const
{
    StageStats stats;
    eachNode(*this, [&](const DisplayObject& node) {
        ++stats.nodes;
        stats.listeners += node.listenerCount();
    });
    return stats;
}

void Stage::startDrag(DisplayObject& object, bool lockCenter, std::optional<Rect> limits)
{
    Drag drag;
    drag.object = object.self<DisplayObject>();
    drag.lockCenter = lockCenter;
    drag.limits = limits;
    if (!lockCenter && object.parent()) {
        const Point inParent = object.parent()->globalToLocal(pointer_);
        drag.grip = inParent - Point{object.x(), object.y()};
    }
    drag_ = drag;
}

void Stage::stopDrag()
{
    drag_.reset();
}

void Stage::addDamage(const Rect& area)
{
    pendingDamage_ = pendingDamage_.united(area);
}

void Stage::forget(const DisplayObject& object)
{
    if (dragged() == &object) {
        drag_.reset();
    }
}

}  // namespace runtime
