// The stage's side of input: raw input handed to its router, what a point reaches, the drag and the focus of
// objects that leave.
#include "runtime/display/Stage.h"

#include "runtime/display/HitTester.h"
#include "runtime/display/InputRouter.h"

namespace runtime {

void Stage::handleInput(const InputEvent& input, double nowMs)
{
    if (std::holds_alternative<ResizeInput>(input)) {
        everything_ = true;
    }
    input_->handle(input, nowMs);
}

DisplayObject* Stage::hitTarget(Point stagePoint)
{
    return HitTester::find(*this, stagePoint);
}

std::optional<Point> Stage::reachablePoint(const DisplayObject& object)
{
    return HitTester::tapPoint(*this, object);
}

void Stage::backDefault()
{
    if (backAction_) {
        backAction_();
    }
}

void Stage::startDrag(DisplayObject& object, bool lockCenter, std::optional<Rect> limits)
{
    input_->noteDrag();
    drag_.start(object, input_->pointer(), input_->lastPointer(), lockCenter, limits);
}

void Stage::stopDrag()
{
    drag_.stop();
}

void Stage::forget(const DisplayObject& object)
{
    if (dragged() == &object) {
        drag_.stop();
    }
    if (focus() == &object) {
        focus_.reset();
    }
}

}  // namespace runtime
