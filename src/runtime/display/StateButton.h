#pragma once
/// A button of four states, each a display object: up, over (the pointer is on it), down (pressed) and hit.
/// It shows one of the first three as the pointer comes, presses and goes; the hit state is never drawn and is
/// what takes the input (without one, the shown state does). It shows the hand cursor.

#include "runtime/display/Container.h"

namespace runtime {

enum class ButtonState { Up, Over, Down };

struct ButtonStates {
    Ref<DisplayObject> up;
    Ref<DisplayObject> over;
    Ref<DisplayObject> down;
    Ref<DisplayObject> hit;
};

class StateButton : public Container {
public:
    explicit StateButton(ButtonStates states);

    ButtonState state() const { return state_; }
    const ButtonStates& states() const { return states_; }
    /// The object shown now (null when that state has none).
    DisplayObject* shown() const { return numChildren() > 0 ? childAt(0) : nullptr; }

    const DisplayObject* hitArea() const override;

protected:
    void created() override;
    bool interactive() const override { return true; }

private:
    void show(ButtonState state);
    void onOver(Event& event);
    void onOut();
    void onDown();
    void onUp(Event& event);

    ButtonStates states_;
    ButtonState state_ = ButtonState::Up;
    bool pressed_ = false;
};

}  // namespace runtime
