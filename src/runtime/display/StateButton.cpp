#include "runtime/display/StateButton.h"

#include "runtime/input/MouseEvent.h"

namespace runtime {

StateButton::StateButton(ButtonStates states) : states_(std::move(states))
{
    setHandCursor(true);
    // The states are art of the button as a whole: a hit anywhere on them is a hit on the button.
    setMouseChildren(false);
}

void StateButton::created()
{
    Container::created();
    on(MouseEvents::ROLL_OVER, this, &StateButton::onOver);
    on(MouseEvents::ROLL_OUT, this, &StateButton::onOut);
    on(MouseEvents::MOUSE_DOWN, this, &StateButton::onDown);
    on(MouseEvents::MOUSE_UP, this, &StateButton::onUp);
    show(ButtonState::Up);
}

const DisplayObject* StateButton::hitArea() const
{
    return states_.hit ? states_.hit.get() : shown();
}

void StateButton::show(ButtonState state)
{
    state_ = state;
    const Ref<DisplayObject>& wanted = state == ButtonState::Down   ? states_.down
                                       : state == ButtonState::Over ? states_.over
                                                                    : states_.up;
    // A state that has no art of its own shows the up state.
    const Ref<DisplayObject>& art = wanted ? wanted : states_.up;
    if (shown() == art.get()) {
        return;
    }
    removeChildren();
    if (art) {
        addChild(art);
    }
}

void StateButton::onOver(Event& event)
{
    const auto* mouse = dynamic_cast<MouseEvent*>(&event);
    show(pressed_ && mouse && mouse->buttonDown ? ButtonState::Down : ButtonState::Over);
}

void StateButton::onOut()
{
    show(ButtonState::Up);
}

void StateButton::onDown()
{
    pressed_ = true;
    show(ButtonState::Down);
}

void StateButton::onUp(Event& event)
{
    pressed_ = false;
    const auto* mouse = dynamic_cast<MouseEvent*>(&event);
    // A finger that lifts leaves nothing hovering.
    show(mouse && mouse->touch ? ButtonState::Up : ButtonState::Over);
}

}  // namespace runtime
