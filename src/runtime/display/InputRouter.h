#pragma once
/// Turns a platform's raw input into the stage's events: pointer presses, moves and releases become mouse
/// events on the object hit (over and out, roll over and out, click, double click, wheel, drags and the hand
/// cursor);
/// keys and text go to the focus, then the stage; the app's life cycle and window changes go to the stage.

#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "runtime/events/Object.h"
#include "runtime/input/InputEvent.h"
#include "runtime/render/Geometry.h"

namespace runtime {

class DisplayObject;
class Stage;

class InputRouter {
public:
    /// A press that moves further than this (stage units) is a drag of the finger, not a tap.
    static constexpr double CLICK_SLOP = 6;
    /// Two presses on the same object within this time make a double click.
    static constexpr double DOUBLE_CLICK_MS = 400;

    explicit InputRouter(Stage& stage) : stage_(stage) {}

    void handle(const InputEvent& input, double nowMs);

    /// Called when a drag starts, so that the press it belongs to never ends in a click.
    void noteDrag();
    /// Where the pointer that moved last is, in stage units, and which one it is.
    Point pointer() const { return lastPoint_; }
    int lastPointer() const { return lastPointer_; }

private:
    struct Press {
        Weak<DisplayObject> target;
        Point at;
        double ms = 0;
        bool moved = false;
        bool dragged = false;
    };
    struct PointerState {
        std::optional<Press> press;
        /// The chain from the object under the pointer up to the stage, innermost first.
        std::vector<Weak<DisplayObject>> over;
    };
    struct LastClick {
        Weak<DisplayObject> target;
        double pressMs = 0;
    };

    void pointer(const PointerInput& input, double nowMs);
    void press(PointerState& state, const PointerInput& input, Point at, double nowMs);
    void release(PointerState& state, const PointerInput& input, Point at);
    void hover(PointerState& state, const PointerInput& input, DisplayObject* target, Point at);
    void wheel(const WheelInput& input);
    void key(const KeyInput& input);
    void text(const TextInput& input);

    void postMouse(DisplayObject& target, std::string_view type, bool bubbles, const PointerInput& input, Point at,
                   bool down, Object* related = nullptr);
    void updateCursor(DisplayObject* target);

    Stage& stage_;
    std::map<int, PointerState> pointers_;
    std::optional<LastClick> lastClick_;
    Point lastPoint_;
    int lastPointer_ = 0;
};

}  // namespace runtime
