#pragma once
/// Closes message pop-ups when their buttons are pressed, and ends a pause from the pause screen. It hears every
/// click before any controller does, so a pause ends and its screen closes before the click switches anything.

#include "games/core/CustomEvents.h"
#include "runtime/events/Object.h"

namespace games {

class Flow;

class PopupManager : public runtime::Object {
public:
    explicit PopupManager(Flow& flow);
    ~PopupManager() override;

private:
    void btnClick(ButtonEvent& event);

    Flow& flow_;
};

}  // namespace games
