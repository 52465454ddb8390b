/*
 * Raw input becomes events posted on display objects, with a press, hover chain and last click
 * remembered between calls. Pointer input is first mapped to stage units and hit tested; the
 * per-pointer state then decides which further events follow. A press stores its target, moves can
 * spoil it, and the release compares what it finds with it to choose between nothing, a click and
 * a double click. Hover changes run through one routine that compares the old chain of ancestors
 * with the new one. Posting runs listeners at once, so state is updated and objects are held
 * before events go out.
 */
#include "runtime/display/InputRouter.h"

#include <algorithm>

#include "runtime/display/Stage.h"
#include "runtime/input/KeyboardEvent.h"
#include "runtime/input/MouseEvent.h"
#include "runtime/input/StageEvents.h"
#include "runtime/input/TextEvent.h"

namespace runtime {

namespace {

// Strong references keep the whole chain alive while listeners run, even when one of them takes an
// object out of the tree.
std::vector<Ref<DisplayObject>> chainOf(DisplayObject* target)
{
    std::vector<Ref<DisplayObject>> chain;
    for (DisplayObject* node = target; node; node = node->parent()) {
        chain.push_back(node->self<DisplayObject>());
    }
    return chain;
}

bool inChain(const std::vector<Ref<DisplayObject>>& chain, const DisplayObject* node)
{
    return std::any_of(chain.begin(), chain.end(), [&](const auto& held) { return held.get() == node; });
}

// One ancestor that has double clicks enabled is enough, since the event bubbles up to it from the
// target.
bool asksForDoubleClicks(DisplayObject& target)
{
    for (DisplayObject* node = &target; node; node = node->parent()) {
        if (node->doubleClickEnabled()) {
            return true;
        }
    }
    return false;
}

}  // namespace

void InputRouter::handle(const InputEvent& input, double nowMs)
{
    if (const auto* pointerInput = std::get_if<PointerInput>(&input)) {
        pointer(*pointerInput, nowMs);
    } else if (const auto* keyInput = std::get_if<KeyInput>(&input)) {
        key(*keyInput);
    } else if (const auto* textInput = std::get_if<TextInput>(&input)) {
        text(*textInput);
    } else if (const auto* life = std::get_if<LifeCycleInput>(&input)) {
        switch (life->what) {
        case LifeCycle::Activate:
            stage_.post(StageEvents::ACTIVATE);
            break;
        case LifeCycle::Deactivate:
            stage_.post(StageEvents::DEACTIVATE);
            break;
        case LifeCycle::Exit:
            stage_.post(StageEvents::EXIT);
            break;
        }
    } else if (std::holds_alternative<ResizeInput>(input)) {
        stage_.post(StageEvents::RESIZE);
    } else if (const auto* wheelInput = std::get_if<WheelInput>(&input)) {
        wheel(*wheelInput);
    }
}

// Marks every pointer now pressed, not just the one that drags; pointers that are up have no press
// to mark.
void InputRouter::noteDrag()
{
    for (auto& [id, state] : pointers_) {
        if (state.press) {
            state.press->dragged = true;
        }
    }
}

void InputRouter::pointer(const PointerInput& input, double nowMs)
{
    const Point at = stage_.windowToStage({input.x, input.y});
    // Creates the state of a pointer seen for the first time, with no press and an empty chain.
    PointerState& state = pointers_[input.pointer];
    lastPoint_ = at;
    lastPointer_ = input.pointer;
    switch (input.phase) {
    case PointerPhase::Press:
        press(state, input, at, nowMs);
        break;
    case PointerPhase::Release:
        release(state, input, at);
        break;
    case PointerPhase::Move: {
        // Once set, this stays set until the next press, so a finger that wanders off and comes
        // back gives no click. A shift of (3, 4) is 5 units and still a tap; (5, 5) is about 7.07
        // and is not.
        if (state.press && (at - state.press->at).length() > CLICK_SLOP) {
            state.press->moved = true;
        }
        // What is dragged moves before the hit test, so that the target is found with it in its
        // new place.
        stage_.drag_.follow(at, input.pointer);
        DisplayObject* target = stage_.hitTarget(at);
        hover(state, input, target, at);
        if (target) {
            postMouse(*target, MouseEvents::MOUSE_MOVE, true, input, at, state.press.has_value());
        }
        break;
    }
    case PointerPhase::Leave:
        // Leaving ends the hover but keeps the press, so a later release can still be matched with
        // it.
        hover(state, input, nullptr, at);
        break;
    }
}

void InputRouter::press(PointerState& state, const PointerInput& input, Point at, double nowMs)
{
    // Held strongly, because the hover events posted before the mouse down may run listeners that
    // let go of it.
    const Ref<DisplayObject> target = [&]() -> Ref<DisplayObject> {
        DisplayObject* hit = stage_.hitTarget(at);
        return hit ? hit->self<DisplayObject>() : nullptr;
    }();
    hover(state, input, target.get(), at);
    // Set after the hover, whose events therefore still report the button as up, and before the
    // mouse down, whose listeners may call noteDrag and must find a press to mark.
    state.press = Press{target, at, nowMs, false, false};
    if (target) {
        postMouse(*target, MouseEvents::MOUSE_DOWN, true, input, at, true);
    }
}

void InputRouter::release(PointerState& state, const PointerInput& input, Point at)
{
    // The press is copied and cleared first, so that every event from here on reports the button
    // as up.
    const std::optional<Press> press = state.press;
    state.press.reset();
    stage_.drag_.follow(at, input.pointer);
    const Ref<DisplayObject> target = [&]() -> Ref<DisplayObject> {
        DisplayObject* hit = stage_.hitTarget(at);
        return hit ? hit->self<DisplayObject>() : nullptr;
    }();
    // A release away from where the pointer last moved moves it there first, so that nothing it left stays
    // hovered: it can come so after the window lost the pointer midway.
    if (!input.touch) {
        hover(state, input, target.get(), at);
    }
    if (!target) {
        return;
    }
    postMouse(*target, MouseEvents::MOUSE_UP, true, input, at, false);
    // A click needs the same object at both ends. A pressed object that has since been destroyed
    // locks to null and so never matches.
    if (!press || press->moved || press->dragged || press->target.lock() != target) {
        if (input.touch) {
            hover(state, input, nullptr, at);
        }
        return;
    }
    const double pressMs = press->ms;
    // Time runs from press to press, not between releases: presses at 1000 and 1350 ms are 350
    // apart and make a double click.
    const bool twice = lastClick_ && lastClick_->target.lock() == target &&
                       pressMs - lastClick_->pressMs <= DOUBLE_CLICK_MS && asksForDoubleClicks(*target);
    if (twice) {
        // Forgetting the pair makes a third quick press start over as a plain click rather than a
        // second double click.
        lastClick_.reset();
        postMouse(*target, MouseEvents::DOUBLE_CLICK, true, input, at, false);
    } else {
        lastClick_ = LastClick{target, pressMs};
        postMouse(*target, MouseEvents::CLICK, true, input, at, false);
    }
    // A finger that lifts is no longer over anything.
    if (input.touch) {
        hover(state, input, nullptr, at);
    }
}

// Moves the pointer from one object to another. Going from A to its sibling B under P, the chains
// are A, P, stage and B, P, stage: A alone rolls out and B alone rolls over, while P and the stage
// hear only what bubbles to them. A null target means the pointer is over nothing.
void InputRouter::hover(PointerState& state, const PointerInput& input, DisplayObject* target, Point at)
{
    DisplayObject* before = state.over.empty() ? nullptr : state.over.front().lock().get();
    if (before == target) {
        updateCursor(target);
        return;
    }
    // These references also keep `before` valid through the events below, as it is the first of
    // them.
    std::vector<Ref<DisplayObject>> old;
    for (const auto& weak : state.over) {
        if (auto held = weak.lock()) {
            old.push_back(held);
        }
    }
    const auto now = chainOf(target);
    // Stored before the first event, so the state already describes the new chain when listeners
    // run.
    state.over.assign(now.begin(), now.end());
    const bool down = state.press.has_value();
    if (before) {
        postMouse(*before, MouseEvents::MOUSE_OUT, true, input, at, down, target);
    }
    for (const auto& left : old) {
        if (!inChain(now, left.get())) {
            postMouse(*left, MouseEvents::ROLL_OUT, false, input, at, down, target);
        }
    }
    if (target) {
        postMouse(*target, MouseEvents::MOUSE_OVER, true, input, at, down, before);
    }
    // Entered from the outside in: the outermost newly entered object hears it first.
    for (auto it = now.rbegin(); it != now.rend(); ++it) {
        if (!inChain(old, it->get())) {
            postMouse(**it, MouseEvents::ROLL_OVER, false, input, at, down, before);
        }
    }
    updateCursor(target);
}

void InputRouter::updateCursor(DisplayObject* target)
{
    bool hand = false;
    // The same object must both ask for the hand and take input; the search goes outward and stops
    // at the first that does.
    for (DisplayObject* node = target; node && !hand; node = node->parent()) {
        hand = node->handCursor() && node->takesInput();
    }
    stage_.window().setCursor(hand ? Cursor::Hand : Cursor::Arrow);
}

void InputRouter::postMouse(DisplayObject& target, std::string_view type, bool bubbles, const PointerInput& input,
                            Point at, bool down, Object* related)
{
    MouseEvent event{type, bubbles, at, target.globalToLocal(at)};
    event.buttonDown = down;
    event.pointer = input.pointer;
    event.touch = input.touch;
    event.relatedObject = related;
    target.post(event);
}

void InputRouter::wheel(const WheelInput& input)
{
    const Point at = stage_.windowToStage({input.x, input.y});
    DisplayObject* target = stage_.hitTarget(at);
    if (!target) {
        return;
    }
    // Looked up with find, so that a wheel turn creates no state for a pointer that has never been
    // seen.
    const auto mouse = pointers_.find(0);
    MouseEvent event{MouseEvents::MOUSE_WHEEL, true, at, target->globalToLocal(at)};
    event.buttonDown = mouse != pointers_.end() && mouse->second.press.has_value();
    event.notches = input.notches;
    target->post(event);
}

void InputRouter::key(const KeyInput& input)
{
    // Held strongly, since a listener may move the focus or remove the object while the event is
    // under way.
    const Ref<DisplayObject> focus = [&]() -> Ref<DisplayObject> {
        DisplayObject* focused = stage_.focus();
        return focused ? focused->self<DisplayObject>() : stage_.self<DisplayObject>();
    }();
    KeyboardEvent event{input.down ? KeyboardEvents::KEY_DOWN : KeyboardEvents::KEY_UP, input.key, input.code};
    focus->post(event);
    // The built-in actions follow the listeners, so that any of them can prevent the default, and
    // run on key down only, so that one stroke does not toggle full screen twice.
    if (!input.down || event.defaultPrevented()) {
        return;
    }
    if (input.key == Key::Back) {
        stage_.backDefault();
    } else if (input.key == Key::FullScreen) {
        StageWindow& window = stage_.window();
        window.setFullScreen(!window.fullScreen());
        stage_.post(StageEvents::FULL_SCREEN);
    }
}

void InputRouter::text(const TextInput& input)
{
    DisplayObject* focused = stage_.focus();
    DisplayObject& target = focused ? *focused : stage_;
    TextEvent event{input.utf8};
    target.post(event);
}

}  // namespace runtime
