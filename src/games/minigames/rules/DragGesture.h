#pragma once
/// Turns one press of the pointer into at most one direction: the first move that goes farther than the threshold
/// from the press point decides it, and the rest of the press does nothing. Releasing ends the press, so a pointer
/// that hovers later (a mouse without its button down) never swaps or slides anything.

#include <optional>

#include "games/minigames/rules/Direction.h"
#include "runtime/render/Geometry.h"

namespace games {

class DragGesture {
public:
    /// `threshold` in stage units; a move must go strictly farther.
    explicit DragGesture(double threshold) : threshold_(threshold) {}

    void press(runtime::Point at);
    /// The direction, once per press, when this move passes the threshold.
    std::optional<Direction> move(runtime::Point to);
    void release() { pressed_ = false; }

    bool pressed() const { return pressed_; }

    /// Right or left when the offset is wider than high, else down or up: an exact diagonal counts as vertical.
    static Direction directionOf(runtime::Point offset);

private:
    double threshold_;
    runtime::Point pressAt_;
    bool pressed_ = false;
};

}  // namespace games
