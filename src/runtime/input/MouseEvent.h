#pragma once
/// A pointer event on a display object: where it happened on the stage and on the object it was aimed at, which
/// pointer (the mouse or one finger), and whether that pointer is pressed.

#include <string>
#include <string_view>

#include "runtime/events/Event.h"
#include "runtime/render/Geometry.h"

namespace runtime {

namespace MouseEvents {
inline constexpr std::string_view MOUSE_DOWN = "mouseDown";
inline constexpr std::string_view MOUSE_MOVE = "mouseMove";
inline constexpr std::string_view MOUSE_UP = "mouseUp";
/// Over and out bubble; roll over and roll out reach only the objects entered or left, and do not bubble.
inline constexpr std::string_view MOUSE_OVER = "mouseOver";
inline constexpr std::string_view MOUSE_OUT = "mouseOut";
inline constexpr std::string_view ROLL_OVER = "rollOver";
inline constexpr std::string_view ROLL_OUT = "rollOut";
inline constexpr std::string_view CLICK = "click";
inline constexpr std::string_view DOUBLE_CLICK = "doubleClick";
/// A wheel turned over the object under the pointer; it bubbles like a click.
inline constexpr std::string_view MOUSE_WHEEL = "mouseWheel";
}  // namespace MouseEvents

class MouseEvent : public Event {
public:
    MouseEvent(std::string_view type, bool bubbles, Point stagePoint, Point localPoint)
        : Event(std::string(type), bubbles), stage_(stagePoint), local_(localPoint)
    {
    }

    double stageX() const { return stage_.x; }
    double stageY() const { return stage_.y; }
    Point stagePoint() const { return stage_; }
    /// In the space of the object the event was aimed at (its target).
    Point localPoint() const { return local_; }

    bool buttonDown = false;
    /// 0 for the mouse or the first finger.
    int pointer = 0;
    bool touch = false;
    /// For over and out: the object left or entered on the other side, if any.
    Object* relatedObject = nullptr;
    /// For a wheel: how far it turned; positive scrolls down, towards the end of a page.
    double notches = 0;

private:
    Point stage_;
    Point local_;
};

}  // namespace runtime
