/*
 * Keeps the stage's settings, focus and frame tick, and works out which part of the stage the
 * window shows. The layout is computed anew on each call, so it follows the window, scale mode and
 * alignment without being told. Setters that alter the whole picture set everything_, which makes
 * the next renderFrame redraw it all. One parent-first tree walk serves the destructor, the frame
 * tick and the statistics.
 */
#include "runtime/display/Stage.h"

#include <functional>

#include "runtime/display/InputRouter.h"
#include "runtime/input/FocusEvent.h"

namespace runtime {

namespace {

// The visitor must not add or remove children, since the loop is still iterating over the
// container's list.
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

Stage::Stage(StageWindow& window, Size authored)
    : window_(window), authored_(authored), input_(std::make_unique<InputRouter>(*this))
{
    stage_ = this;
    changed_ = true;
}

Stage::~Stage()
{
    // Children that outlive the stage in someone's hands must not point at it, and give back what they hold
    // for being shown.
    for (const auto& child : children()) {
        eachNode(*child, [](const DisplayObject& node) {
            auto& leaving = const_cast<DisplayObject&>(node);
            leaving.leftStage();
            leaving.stage_ = nullptr;
        });
    }
}

void Stage::setScaleMode(ScaleMode mode)
{
    scaleMode_ = mode;
    everything_ = true;
}

void Stage::setAlign(StageAlign align)
{
    align_ = align;
    everything_ = true;
}

void Stage::setQuality(Quality quality)
{
    quality_ = quality;
    everything_ = true;
}

void Stage::setFrameRate(double framesPerSecond)
{
    // Zero, negative and NaN rates fail this test and leave the former rate in place.
    if (framesPerSecond > 0) {
        frameRate_ = framesPerSecond;
    }
}

void Stage::setBackground(Rgba colour)
{
    background_ = colour;
    everything_ = true;
}

StageLayout Stage::layout() const
{
    const Size units{static_cast<double>(window_.width()), static_cast<double>(window_.height())};
    const Size pixels{static_cast<double>(window_.pixelWidth()), static_cast<double>(window_.pixelHeight())};
    return StageLayout::compute(authored_, units, pixels, scaleMode_, align_);
}

Rect Stage::shownArea() const
{
    const StageLayout place = layout();
    const Point topLeft = place.toStage({0, 0});
    const Point bottomRight =
        place.toStage({static_cast<double>(window_.pixelWidth()), static_cast<double>(window_.pixelHeight())});
    const Rect window{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    // Without scaling the stage is the window, wherever its origin lies; otherwise the bars and what the window
    // cuts off are no part of it.
    if (scaleMode_ == ScaleMode::NoScale) {
        return window;
    }
    // A 1024x600 stage in a 1024x500 window in no-border mode has scale 1 and origin y -50, so the
    // window spans stage y 50 to 550 and that is what remains.
    return window.intersected(Rect{0, 0, stageWidth(), stageHeight()});
}

void Stage::setFocus(DisplayObject* object)
{
    // An object that is not on this stage counts as null, so asking for it clears the focus.
    if (object && object->stage() != this) {
        object = nullptr;
    }
    const Ref<DisplayObject> old = focus_.lock();
    if (old.get() == object) {
        return;
    }
    const Ref<DisplayObject> next = object ? object->self<DisplayObject>() : nullptr;
    // Set before either event is posted, so a listener that asks for the focus already gets the
    // new object. The strong references old and next keep both objects alive while listeners run.
    focus_ = next;
    if (old) {
        FocusEvent out{FocusEvents::FOCUS_OUT, next.get()};
        old->post(out);
    }
    if (next) {
        FocusEvent in{FocusEvents::FOCUS_IN, old.get()};
        next->post(in);
    }
}

void Stage::enterFrame(double nowMs)
{
    frameTimeMs_ = nowMs;
    post(DisplayEvents::ENTER_FRAME);
    // Objects on stage that listen to their own "enterFrame" hear it too, from a snapshot of the tree.
    std::vector<Ref<DisplayObject>> listening;
    // Collected first and posted to afterwards, because a listener may change the tree. The
    // references keep a node alive, and it still gets its tick, even if an earlier listener
    // removed it.
    for (const auto& child : children()) {
        eachNode(*child, [&](const DisplayObject& node) {
            if (node.hasListener(DisplayEvents::ENTER_FRAME)) {
                listening.push_back(const_cast<DisplayObject&>(node).self<DisplayObject>());
            }
        });
    }
    for (const auto& node : listening) {
        Event tick{std::string(DisplayEvents::ENTER_FRAME)};
        node->post(tick);
    }
}

void Stage::setOrientation(Orientation orientation)
{
    orientation_ = orientation;
    window_.setOrientation(orientation);
}

Orientation Stage::orientation() const
{
    if (orientation_) {
        return *orientation_;
    }
    // A square authored size counts as portrait.
    return authored_.width > authored_.height ? Orientation::Landscape : Orientation::Portrait;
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

}  // namespace runtime
