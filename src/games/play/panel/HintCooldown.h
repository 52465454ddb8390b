#pragma once
/// The hint button's cooldown: while it runs the button takes no taps and its clip sweeps through its frames over
/// the cooldown's seconds; then the button answers again and the clip plays on to its ready frame, or hides.

#include "games/play/RoundTable.h"
#include "runtime/display/Clip.h"

namespace games {

class Game;

class HintCooldown {
public:
    HintCooldown(Game& game, runtime::Clip* clip, runtime::DisplayObject* button, CooldownStyle style);

    /// Shows the ready state, as the panel is built.
    void showReady();
    void start(double seconds);
    bool running() const { return running_; }
    /// Stops the sweep where it is.
    void stop();

private:
    void ready();

    Game& game_;
    runtime::Weak<runtime::Clip> clip_;
    runtime::Weak<runtime::DisplayObject> button_;
    CooldownStyle style_;
    bool running_ = false;
};

}  // namespace games
