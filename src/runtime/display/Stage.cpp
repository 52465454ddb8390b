#include "runtime/display/Stage.h"

#include <algorithm>
#include <functional>

#include "runtime/display/FrameDamage.h"
#include "runtime/display/HitTester.h"
#include "runtime/display/InputRouter.h"
#include "runtime/display/RenderContext.h"
#include "runtime/input/FocusEvent.h"
#include "runtime/render/Compositor.h"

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
    if (framesPerSecond > 0) {
        frameRate_ = framesPerSecond;
    }
}

void Stage::setBackground(Rgba colour)
{
    background_ = colour;
    everything_ = true;
}

void Stage::setLetterbox(Rgba colour)
{
    letterbox_ = colour;
    everything_ = true;
}

StageLayout Stage::layout() const
{
    const Size units{static_cast<double>(window_.width()), static_cast<double>(window_.height())};
    const Size pixels{static_cast<double>(window_.pixelWidth()), static_cast<double>(window_.pixelHeight())};
    return StageLayout::compute(authored_, units, pixels, scaleMode_, align_);
}

void Stage::setFocus(DisplayObject* object)
{
    if (object && object->stage() != this) {
        object = nullptr;
    }
    const Ref<DisplayObject> old = focus_.lock();
    if (old.get() == object) {
        return;
    }
    const Ref<DisplayObject> next = object ? object->self<DisplayObject>() : nullptr;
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
    return authored_.width > authored_.height ? Orientation::Landscape : Orientation::Portrait;
}

bool Stage::renderFrame(Compositor& compositor)
{
    const StageLayout place = layout();
    // A window that changed size or density without telling is drawn anew too.
    const PixelRect window{0, 0, window_.pixelWidth(), window_.pixelHeight()};
    const bool all = everything_ || !(place == lastLayout_) || !(window == lastWindow_);
    lastLayout_ = place;
    lastWindow_ = window;
    const Rect damage = FrameDamage::collect(*this, all).united(pendingDamage_);
    pendingDamage_ = {};
    everything_ = false;

    PixelRect area = window;
    if (!all) {
        if (damage.empty()) {
            return false;
        }
        area = PixelRect::covering(place.stageToWindow().apply(damage));
        area = area.grown(kDrawingFringe);
        area = area.intersected(place.viewport);
    }
    if (area.empty()) {
        return false;
    }

    draw(compositor, place, area, true);
    return true;
}

void Stage::renderWhole(Compositor& compositor)
{
    draw(compositor, layout(), PixelRect{0, 0, window_.pixelWidth(), window_.pixelHeight()}, false);
}

void Stage::draw(Compositor& compositor, const StageLayout& place, PixelRect area, bool useCaches)
{
    compositor.beginFrame(window_.pixelWidth(), window_.pixelHeight(), area, letterbox_);
    const PixelRect stageArea = area.intersected(place.viewport);
    if (!stageArea.empty()) {
        compositor.pushClip(stageArea);
        const PixelRect& shown = place.viewport;
        compositor.fillRect(Rect{static_cast<double>(shown.x), static_cast<double>(shown.y),
                                 static_cast<double>(shown.width), static_cast<double>(shown.height)},
                            Matrix{}, background_);
        RenderPass pass;
        pass.filterScale = std::min(place.scaleX, place.scaleY);
        pass.smoothing = quality_ != Quality::Low;
        pass.stageToTarget = place.stageToWindow();
        pass.useFilterCache = useCaches;
        if (useCaches) {
            pass.cull = stageArea;
        }
        RenderContext context(compositor, place.stageToWindow(), ColorTransform{}, pass);
        drawSubtree(context);
        compositor.popClip();
    }
    compositor.endFrame();
}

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
    if (object.stage() != this || !object.takesInput()) {
        return std::nullopt;
    }
    for (const DisplayObject* node = &object; node; node = node->parent()) {
        // Hidden, or under a container whose children's hits are its own: no tap reaches it.
        const Container* parent = node->parent();
        if (!node->visible() || (parent && !parent->mouseChildren())) {
            return std::nullopt;
        }
    }
    const StageLayout place = layout();
    const PixelRect& shown = place.viewport;
    const Point topLeft = place.toStage({static_cast<double>(shown.x), static_cast<double>(shown.y)});
    const Point bottomRight =
        place.toStage({static_cast<double>(shown.x + shown.width), static_cast<double>(shown.y + shown.height)});
    const Rect visible = object.bounds(nullptr).intersected(
        Rect{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y});
    if (visible.empty()) {
        return std::nullopt;
    }
    return HitTester::reachablePoint(*this, object, visible);
}

void Stage::backDefault()
{
    if (backAction_) {
        backAction_();
    }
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
    input_->noteDrag();
    drag_.start(object, input_->pointer(), input_->lastPointer(), lockCenter, limits);
}

void Stage::stopDrag()
{
    drag_.stop();
}

void Stage::addDamage(const Rect& area)
{
    pendingDamage_ = pendingDamage_.united(area);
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
